/*
 * Lays out a colour pattern and the loose tiles that copy it. One loop makes both: each drawn cell
 * gets a fixed tile on the pattern grid and becomes the target of a piece of the same colour on
 * the answer grid. The age setting picks the cells, the tray places and the scale, and the number
 * of cells is also the number of pieces needed.
 */
#include "sets/home/Nilka_Game12.h"

#include <vector>

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/TraySlots.h"

namespace {

using engine::Vec2;

constexpr int kTileZ = 3;
// Below kTileZ, so that the grid's frame does not cover the pattern tiles.
constexpr int kGridZ = 2;

const Nilka_BoardRow kGame{
    {"Can you make this color pattern?", "make_color_patern", ""},
    "qgame12.mp3",
    {&PieceDrag::insideBox,
     Nilka_BoardGame::kDropRadius,
     DragRules::WrongWhen::Moved,
     {DragStep::move(Nilka_BoardGame::kSlideSeconds), DragStep::praise(), DragStep::sound("pop.mp3"),
      DragStep::pieceSound()},
     kTileZ,
     false},
};

const Vec2 kPatternGrid{376, 365};
const Vec2 kAnswerGrid{776, 365};
constexpr int kColours = 9;

struct Age {
    float scale;
    const char* grid;
    const char* underGrid;
    // Each cell's place from its grid's centre.
    std::vector<Vec2> cells;
    // As long as the list of cells, since each tile takes one of both: nine and nine, or four and
    // four.
    std::vector<Vec2> tray;
};

const Age kOlder{
    0.8f,
    "board-sm-co.png",
    "board-sm.png",
    {{-117.4f, 116}, {-6, 116}, {103.6f, 116}, {-117.4f, 6}, {-6, 5}, {103.6f, 6}, {-117.4f, -101.6f},
     {-6, -101.6f}, {103.6f, -101.6f}},
    {{630, 142}, {522, 142}, {740, 142}, {412, 142}, {576, 52}, {686, 52}, {466, 52}, {796, 52}, {356, 52}},
};

const Age kYounger{
    1,
    "board-sm2-co.png",
    "board-sm2.png",
    {{-78, 75}, {-78, -63}, {61, 75}, {61, -63}},
    {{516, 130}, {636, 130}, {396, 130}, {756, 130}},
};

}  // namespace

Nilka_Game12* Nilka_Game12::create() { return engine::makeAutoreleased<Nilka_Game12>(); }

Nilka_Game12::Nilka_Game12() : Nilka_BoardGame(kGame) {}

void Nilka_Game12::setUp() {
    const bool younger = Nilka_Games::easy();
    const Age& age = younger ? kYounger : kOlder;
    const int tiles = static_cast<int>(age.cells.size());
    drag().setNeeded(tiles);
    for (const Vec2& grid : {kPatternGrid, kAnswerGrid}) {
        Nilka_Pictures::add(this, age.grid, grid, kGridZ)->setScale(age.scale);
        Nilka_Pictures::addFile(this, age.underGrid, grid)->setScale(age.scale);
    }
    // All nine colours in order, or four in a row from a random one, 9 followed by 1.
    const int first = younger ? Nilka_Games::draw(kColours) + 1 : 1;
    TraySlots cells(age.cells, "Nilka_Game12 cells");
    TraySlots tray(age.tray, "Nilka_Game12 tray");
    for (int i = 0; i < tiles; ++i) {
        // Wraps after nine. With first = 8 the four tiles are 8, 9, 1 and 2; the third comes from
        // (8 - 1 + 2) % 9 + 1 = 1.
        const int colour = (first - 1 + i) % kColours + 1;
        const std::string frame = Nilka_Utilities::append("co", colour, ".png");
        // Taken once and used for both grids, or the target would not match the pattern. The cell
        // {-78, 75} puts the pattern tile at (298, 440) and the piece's target at (698, 440).
        const Vec2 cell = cells.take();
        Nilka_Pictures::add(this, frame, kPatternGrid + cell, kTileZ)->setScale(age.scale);
        DragSprite* piece = addPiece(frame, kAnswerGrid + cell, tray.take());
        // The grids are scaled too, so a piece without this would not fit its cell at 0.8.
        piece->setScale(age.scale);
        piece->sound = Nilka_Utilities::localizedSound(Nilka_Utilities::append("co", colour, ".mp3"));
    }
}
