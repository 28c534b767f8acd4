/*
 * Checks that the play button opens exactly the game that is switched on, for each of the 18
 * colouring games. For every entry in a table the test sets the switches, shows the menu afresh,
 * taps play and inspects the host in the resulting play layer. The switches must be set before the
 * menu is shown and play is tapped, as they decide which game is picked.
 */
#include <string>

#include "sets/SetCatalog.h"
#include "sets/colouring/Dravo_Game1.h"
#include "sets/colouring/Dravo_Game10.h"
#include "sets/colouring/Dravo_Game11.h"
#include "sets/colouring/Dravo_Game12.h"
#include "sets/colouring/Dravo_Game13.h"
#include "sets/colouring/Dravo_Game14.h"
#include "sets/colouring/Dravo_Game15.h"
#include "sets/colouring/Dravo_Game16.h"
#include "sets/colouring/Dravo_Game17.h"
#include "sets/colouring/Dravo_Game18.h"
#include "sets/colouring/Dravo_Game2.h"
#include "sets/colouring/Dravo_Game3.h"
#include "sets/colouring/Dravo_Game4.h"
#include "sets/colouring/Dravo_Game5.h"
#include "sets/colouring/Dravo_Game6.h"
#include "sets/colouring/Dravo_Game7.h"
#include "sets/colouring/Dravo_Game8.h"
#include "sets/colouring/Dravo_Game9.h"
#include "shell/GameHost.h"
#include "kids/KidsMenuHarness.h"

namespace {

using testing_support::KidsMenu;

// True only if the host has a single child of type Game. The count is tested first, so front() is
// not called on an empty list.
template <class Game>
bool holds(GameHost* host) {
    return host->getChildrenCount() == 1 && dynamic_cast<Game*>(host->getChildren().front()) != nullptr;
}

// Pairs a game's number with its own instance of holds<>; a plain function pointer lets one array
// cover 18 different types.
struct Built {
    int number;
    bool (*holds)(GameHost*);
};

class ColouringPlay : public testing_support::KidsMenuHarness {};

TEST_F(ColouringPlay, WithOnlyOneGameSwitchedOnPlayOpensIt) {
    SetCatalog::registerAll();
    const KidsMenu& colouring = testing_support::kidsMenu("Dravo");
    const Built built[] = {{1, &holds<Dravo_Game1>},   {2, &holds<Dravo_Game2>},   {3, &holds<Dravo_Game3>},
                           {4, &holds<Dravo_Game4>},   {5, &holds<Dravo_Game5>},   {6, &holds<Dravo_Game6>},
                           {7, &holds<Dravo_Game7>},   {8, &holds<Dravo_Game8>},   {9, &holds<Dravo_Game9>},
                           {10, &holds<Dravo_Game10>}, {11, &holds<Dravo_Game11>}, {12, &holds<Dravo_Game12>},
                           {13, &holds<Dravo_Game13>}, {14, &holds<Dravo_Game14>}, {15, &holds<Dravo_Game15>},
                           {16, &holds<Dravo_Game16>}, {17, &holds<Dravo_Game17>}, {18, &holds<Dravo_Game18>}};
    const GameSwitches& switches = Dravo_Settings::switches();
    for (const Built& game : built) {
        SCOPED_TRACE(game.number);
        // Every switch in the range is written on each pass, which also turns off the game opened
        // by the pass before.
        for (int n = switches.first(); n <= switches.last(); ++n) switches.set(n, n == game.number);
        ASSERT_NE(showMenu(colouring), nullptr);
        seconds(1.0);
        tapItem(menu->getPlayButton());
        auto* play = dynamic_cast<Dravo_GameLayer*>(onlyOne(colouring.isPlay));
        ASSERT_NE(play, nullptr);
        ASSERT_NE(play->getHost(), nullptr);
        // Number and type are checked separately: the number alone would not notice a wrong class
        // built under it.
        EXPECT_EQ(play->getHost()->getNumber(), game.number);
        EXPECT_TRUE(game.holds(play->getHost()));
    }
}

}  // namespace
