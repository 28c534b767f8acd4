/*
 * Builds a train of nine parts on a board, with picture and target tied by the part's number.
 * setUp sets the count needed, adds the board and passes each part to addPieceOrLayIt, and the
 * parts share one TraySlots. Dragging and scoring follow the kGame row given to the base class.
 */
#include "sets/home/Nilka_Game16.h"

#include <vector>

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/TraySlots.h"

namespace {

using engine::Vec2;

const Nilka_BoardRow kGame{
    {"Can you build this train?", "can_you_train", ""},
    "qgame16.mp3",
    {&PieceDrag::insideGrownPicture,
     Nilka_BoardGame::kDropRadius,
     DragRules::WrongWhen::Moved,
     {DragStep::move(Nilka_BoardGame::kSlideSeconds), DragStep::praise(), DragStep::sound("pop.mp3")},
     0,
     false},
};

const Vec2 kBoard{576, 395};
constexpr int kParts = 9;
const Vec2 kTargets[kParts] = {{212, 389}, {302, 385}, {310, 477}, {298, 313}, {416, 421},
                               {416, 329}, {544, 371}, {702, 371}, {848, 371}};
const std::vector<Vec2> kOlderTray = {{216, 110}, {306, 180}, {396, 110}, {486, 180}, {576, 102},
                                      {666, 180}, {756, 102}, {846, 180}, {936, 110}};
// Five places for nine parts: the four laid on the board at the start take no place here. A change
// in how many are laid needs a matching change in this list.
const std::vector<Vec2> kYoungerTray = {{836, 102}, {706, 150}, {576, 102}, {446, 150}, {316, 102}};

}  // namespace

Nilka_Game16* Nilka_Game16::create() { return engine::makeAutoreleased<Nilka_Game16>(); }

Nilka_Game16::Nilka_Game16() : Nilka_BoardGame(kGame) {}

void Nilka_Game16::setUp() {
    drag().setNeeded(kParts);
    addBoard("board.png", "board-tr.png", kBoard);
    TraySlots tray(Nilka_Games::easy() ? kYoungerTray : kOlderTray, "Nilka_Game16 tray");
    for (int k = 1; k <= kParts; ++k)
        addPieceOrLayIt(Nilka_Utilities::append("tr", k, ".png"), k, kTargets[k - 1], tray);
}
