/*
 * Sets up robot building with one robot or three. All nine parts are made in either case; the age
 * setting decides how many are needed and which have a target on the board. With one robot, a
 * single drawn number picks both the outline shown and the three parts that belong on it, so the
 * two agree.
 */
#include "sets/home/Nilka_Game13.h"

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/TraySlots.h"

namespace {

using engine::Vec2;

// Stands before the two rows because they copy it, and the constants of one source file are
// initialized from top to bottom.
const DragRules kRules{&PieceDrag::insideBox,
                       Nilka_BoardGame::kDropRadius,
                       DragRules::WrongWhen::Moved,
                       {DragStep::move(Nilka_BoardGame::kSlideSeconds), DragStep::praise(), DragStep::sound("pop.mp3")},
                       0,
                       true};
const Nilka_BoardRow kOneRobot{{"Can you build this robot?", "can_you_robot", ""}, "qgame13-1.mp3", kRules};
const Nilka_BoardRow kThreeRobots{{"Can you build these robots?", "can_you_robots", ""}, "qgame13-2.mp3", kRules};

const Vec2 kBoard{576, 393};
constexpr int kRobots = 3;
constexpr int kPartsEach = 3;
constexpr int kParts = kRobots * kPartsEach;
const char* const kOneOutline[kRobots] = {"board-r-123.png", "board-r-456.png", "board-r-789.png"};

// Robot 1 is parts 1 to 3, robot 2 parts 4 to 6, robot 3 parts 7 to 9, each from top to bottom.
const Vec2 kThreeTargets[kParts] = {{294, 479}, {293, 376}, {293, 317}, {561, 461}, {562, 369},
                                    {561, 331}, {838, 463}, {838, 367}, {838, 319}};
// Where a part belongs when its robot is the one on the board.
const Vec2 kOneTargets[kParts] = {{572, 479}, {572, 375}, {572, 317}, {568, 459}, {566, 368},
                                  {567, 331}, {570, 461}, {569, 365}, {570, 319}};
// Nine slots for nine parts, as even a part with no place takes one.
const std::vector<Vec2> kTray = {{276, 60},  {476, 170}, {426, 60},  {276, 170}, {576, 60},
                                 {876, 170}, {726, 60},  {676, 170}, {876, 60}};

}  // namespace

Nilka_Game13* Nilka_Game13::create() { return engine::makeAutoreleased<Nilka_Game13>(); }

// The age chosen in the settings cannot change while the game is on.
Nilka_Game13::Nilka_Game13() : Nilka_BoardGame(Nilka_Games::easy() ? kOneRobot : kThreeRobots) {}

void Nilka_Game13::setUp() {
    const bool one = Nilka_Games::easy();
    // With one robot only its three parts can land, so a goal of nine could not be reached.
    drag().setNeeded(one ? kPartsEach : kParts);
    // Counts from 0, to match the outline table and the division below. The board of three robots
    // does not depend on it.
    const int robot = Nilka_Games::draw(kRobots);
    addBoard(one ? "board-sm2.png" : "board.png", one ? kOneOutline[robot] : "board-r.png", kBoard);
    TraySlots tray(kTray, "Nilka_Game13 tray");
    for (int k = 1; k <= kParts; ++k) {
        const int i = k - 1;
        // With robot = 1, part 5 has i = 4 and 4 / 3 = 1, so it belongs at {566, 368}; part 7 has
        // i = 6 and 6 / 3 = 2, so it gets no place.
        const Vec2 target = !one ? kThreeTargets[i] : i / kPartsEach == robot ? kOneTargets[i] : kNoPlace;
        addPiece(Nilka_Utilities::append("r", k, ".png"), target, tray.take());
    }
}
