/*
 * Sets up the shape puzzle from one of two fixed tables, picked by the age setting. setUp() tells
 * the drag how many pieces are needed, lays the board with its outlines, then gives each shape its
 * target, a tray slot and a spoken name. What happens on a drop follows the rules in kGame.
 */
#include "sets/home/Nilka_Game11.h"

#include <vector>

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/TraySlots.h"

namespace {

using engine::Vec2;

const Nilka_BoardRow kGame{
    {"Can you solve this shape puzzle?", "can_you_solve_shape", ""},
    "qgame11.mp3",
    {&PieceDrag::insideBox,
     Nilka_BoardGame::kDropRadius,
     DragRules::WrongWhen::Moved,
     {DragStep::move(Nilka_BoardGame::kSlideSeconds), DragStep::praise(), DragStep::sound("pop.mp3"),
      DragStep::pieceSound()},
     0,
     false},
};

const Vec2 kBoard{576, 370};
// Tray slots are drawn from 0 to 10 in either age.
constexpr int kSlotDraw = 11;

// The number names the frame and the sound. It is stored because the younger table skips some
// shapes, so a position in the list would not give it.
struct Shape {
    int number;
    Vec2 target;
};

// The tray needs a slot for each shape, as each takes one: eleven for eleven, or six for six.
struct Age {
    const char* board;
    const char* outlines;
    std::vector<Shape> shapes;
    std::vector<TraySlots::Slot> tray;
};

const Age kOlder{
    "board.png",
    "board-sh.png",
    {{1, {252, 442}}, {2, {406, 444}}, {3, {560, 445}}, {4, {719, 445}}, {5, {886, 451}}, {6, {242, 320}},
     {7, {382, 319}}, {8, {512, 320}}, {9, {634, 320}}, {10, {756, 312}}, {11, {889, 320}}},
    {{0, {252, 60}}, {1, {414, 154}}, {2, {360, 60}}, {3, {252, 154}}, {4, {495, 60}}, {5, {657, 60}},
     {6, {792, 60}}, {7, {738, 154}}, {8, {900, 60}}, {9, {900, 154}}, {10, {576, 154}}},
};

// The slot numbers leave out 0, 3, 5, 9 and 10, so those draws match no entry here.
const Age kYounger{
    "board-sm3.png",
    "board-sm3-shape.png",
    {{2, {570, 310}}, {3, {564, 446}}, {5, {420, 316}}, {7, {718, 446}}, {8, {416, 446}}, {9, {717, 317}}},
    {{1, {576, 60}}, {2, {576, 164}}, {4, {736, 60}}, {6, {736, 164}}, {7, {416, 60}}, {8, {416, 164}}},
};

}  // namespace

Nilka_Game11* Nilka_Game11::create() { return engine::makeAutoreleased<Nilka_Game11>(); }

Nilka_Game11::Nilka_Game11() : Nilka_BoardGame(kGame) {}

void Nilka_Game11::setUp() {
    const Age& age = Nilka_Games::easy() ? kYounger : kOlder;
    // The goal follows the table's length, so a shape added there also raises the number needed.
    drag().setNeeded(static_cast<int>(age.shapes.size()));
    addBoard(age.board, age.outlines, kBoard);
    TraySlots tray(kSlotDraw, age.tray, "Nilka_Game11 tray");
    for (const Shape& shape : age.shapes) {
        DragSprite* piece = addPiece(Nilka_Utilities::append("sh", shape.number, ".png"), shape.target, tray.take());
        // The other languages recorded the shape names under "st".
        const char* stem = english() ? "s" : "st";
        piece->sound = Nilka_Utilities::localizedSound(Nilka_Utilities::append(stem, shape.number, ".mp3"));
    }
}
