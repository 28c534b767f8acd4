#include "sets/SetCatalog.h"
#include "sets/cooking/Orvi_Game1.h"
#include "sets/cooking/Orvi_Game11.h"
#include "sets/cooking/Orvi_Game16.h"
#include "sets/cooking/Orvi_Game2.h"
#include "sets/cooking/Orvi_Game4.h"
#include "sets/cooking/Orvi_Game5.h"
#include "sets/cooking/Orvi_Settings.h"
#include "kids/KidsMenuHarness.h"

namespace {

class CookingPlay : public testing_support::KidsMenuHarness {};

TEST_F(CookingPlay, WithOnlyOneBuiltGameSwitchedOnPlayOpensIt) {
    SetCatalog::registerAll();
    expectPlayOpensEach(testing_support::kidsMenu("Orvi"), Orvi_Settings::switches(),
                        {{1, &holds<Orvi_Game1>},
                         {2, &holds<Orvi_Game2>},
                         {4, &holds<Orvi_Game4>},
                         {5, &holds<Orvi_Game5>},
                         {11, &holds<Orvi_Game11>},
                         {16, &holds<Orvi_Game16>}});
}

}  // namespace
