/*
 * Checks that the play button of the cooking menu leads to the right game for each of the games 1
 * to 18. The table pairs a game's number with a check for its class, and expectPlayOpensEach goes
 * through it using the set's own switches. The catalogue is registered before the menu is asked
 * for. A new game needs its header here and a row in the table, or nothing in this test covers it.
 */
#include "sets/SetCatalog.h"
#include "sets/cooking/Orvi_Game1.h"
#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game11.h"
#include "sets/cooking/Orvi_Game12.h"
#include "sets/cooking/Orvi_Game13.h"
#include "sets/cooking/Orvi_Game14.h"
#include "sets/cooking/Orvi_Game15.h"
#include "sets/cooking/Orvi_Game16.h"
#include "sets/cooking/Orvi_Game17.h"
#include "sets/cooking/Orvi_Game18.h"
#include "sets/cooking/Orvi_Game2.h"
#include "sets/cooking/Orvi_Game3.h"
#include "sets/cooking/Orvi_Game4.h"
#include "sets/cooking/Orvi_Game5.h"
#include "sets/cooking/Orvi_Game6.h"
#include "sets/cooking/Orvi_Game7.h"
#include "sets/cooking/Orvi_Game8.h"
#include "sets/cooking/Orvi_Game9.h"
#include "sets/cooking/Orvi_Settings.h"
#include "kids/KidsMenuHarness.h"

namespace {

// Adds nothing to the menu harness; it gives the tests a suite name of their own.
class CookingPlay : public testing_support::KidsMenuHarness {};

TEST_F(CookingPlay, WithOnlyOneGameSwitchedOnPlayOpensIt) {
    SetCatalog::registerAll();
    // The numbers must match the switches' numbering, as they say which game is left on before
    // play is pressed.
    expectPlayOpensEach(testing_support::kidsMenu("Orvi"), Orvi_Settings::switches(),
                        {{1, &holds<Orvi_Game1>},
                         {2, &holds<Orvi_Game2>},
                         {3, &holds<Orvi_Game3>},
                         {4, &holds<Orvi_Game4>},
                         {5, &holds<Orvi_Game5>},
                         // Games 6 and 7 have no factory of their own: the host builds them.
                         {6, &holds<Orvi_Game6>},
                         {7, &holds<Orvi_Game7>},
                         {8, &holds<Orvi_Game8>},
                         {9, &holds<Orvi_Game9>},
                         {10, &holds<Orvi_Game10>},
                         {11, &holds<Orvi_Game11>},
                         {12, &holds<Orvi_Game12>},
                         {13, &holds<Orvi_Game13>},
                         {14, &holds<Orvi_Game14>},
                         {15, &holds<Orvi_Game15>},
                         {16, &holds<Orvi_Game16>},
                         {17, &holds<Orvi_Game17>},
                         {18, &holds<Orvi_Game18>}});
}

}  // namespace
