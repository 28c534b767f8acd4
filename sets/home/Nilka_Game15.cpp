/*
 * Puts eight bars on a board, tying picture, sound and target together by one number from 1 to 8.
 * setUp tells the drag how many bars must be placed, adds the board, then passes the bars in turn
 * to addPieceOrLayIt with one shared TraySlots. passing answers a finger on a bar with that bar's
 * own sound, so the sound has to be set here on every bar.
 */
#include "sets/home/Nilka_Game15.h"

#include <vector>

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/TraySlots.h"

namespace {

using engine::Vec2;

const Nilka_BoardRow kGame{
    {"Can you make this xylophone?", "can_you_xylophone", ""},
    "qgame15.mp3",
    {&PieceDrag::insideBox,
     Nilka_BoardGame::kDropRadius,
     DragRules::WrongWhen::Moved,
     {DragStep::move(Nilka_BoardGame::kSlideSeconds), DragStep::praise(), DragStep::pieceSound(),
      DragStep::sound("pop.mp3")},
     0,
     false},
};

const Vec2 kBoard{576, 390};
constexpr int kBars = 8;
const Vec2 kTargets[kBars] = {{270, 396}, {356, 396}, {440, 396}, {524, 396},
                              {610, 396}, {696, 394}, {780, 396}, {866, 396}};
const std::vector<Vec2> kOlderTray = {{504, 120}, {648, 120}, {360, 120}, {792, 120},
                                      {432, 120}, {576, 120}, {288, 120}, {720, 120}};
const std::vector<Vec2> kYoungerTray = {{504, 120}, {648, 120}, {336, 120}, {816, 120}};

}  // namespace

Nilka_Game15* Nilka_Game15::create() { return engine::makeAutoreleased<Nilka_Game15>(); }

Nilka_Game15::Nilka_Game15() : Nilka_BoardGame(kGame) {}

void Nilka_Game15::setUp() {
    drag().setNeeded(kBars);
    addBoard("board.png", "board-m.png", kBoard);
    // The younger list has four places for eight bars, so it is enough only because the other four
    // are laid on the board and take none.
    TraySlots tray(Nilka_Games::easy() ? kYoungerTray : kOlderTray, "Nilka_Game15 tray");
    for (int k = 1; k <= kBars; ++k) {
        DragSprite* bar = addPieceOrLayIt(Nilka_Utilities::append("m", k, ".png"), k, kTargets[k - 1], tray);
        // The notes have no words: one recording for every language.
        bar->sound = Nilka_Utilities::append("m", k, ".mp3");
    }
}

// There is no test for whether the bar can still be dragged, so a placed bar plays too. The box
// test is the same one that kGame uses for picking up.
void Nilka_Game15::passing(DragPiece* piece, const engine::Vec2& p) {
    if (PieceDrag::insideBox(*piece, p)) pieceSound(piece);
}
