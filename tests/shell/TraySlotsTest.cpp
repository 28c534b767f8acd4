/*
 * Checks how a tray hands out its slots in random order without repeating one. The random source
 * is scripted, so each case fixes the raw draws, the positions they must lead to and whether the
 * tray has to give up drawing.
 */
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "harness/EngineHarness.h"
#include "shell/DrawAgain.h"
#include "shell/TraySlots.h"

namespace {

using engine::Random;
using engine::Vec2;

class TraySlotsDraw : public testing_support::EngineHarness {
protected:
    // Drops old log lines and leftover draws first, because several cases share one test and each
    // checks its own log and remaining draws.
    void script(const std::vector<uint32_t>& draws) {
        logs().clear();
        Random::clearScripts();
        Random::scriptArc4(draws);
    }
};

// The taken list sets how many times the tray is asked. In the give-up case every draw is 3, and 3
// % 5 = 3 is no slot of the tray, so after kMostDraws draws the first free slot, {10, 0}, is used.
struct TrayCase {
    const char* what;
    int range;
    std::vector<TraySlots::Slot> slots;
    std::vector<uint32_t> draws;
    std::vector<Vec2> taken;
    bool gaveUp;
};

TEST_F(TraySlotsDraw, ADrawIsRepeatedWhileItNamesATakenSlotOrOneOutsideTheTray) {
    const std::vector<TraySlots::Slot> two = {{1, {10, 0}}, {4, {40, 0}}};
    const std::vector<TrayCase> cases = {
        // 0 and 7 (7 % 5 = 2) are no slots of the tray; then 4 is taken and 6 % 5 = 1 is free.
        {"numbers outside the tray", 5, two, {0, 7, 4, 4, 6}, {{40, 0}, {10, 0}}, false},
        {"a stream that never names a free slot takes the first one left", 5, two,
         std::vector<uint32_t>(DrawAgain::kMostDraws, 3), {{10, 0}}, true},
        {"an empty range draws 0", 0, {{0, {5, 5}}}, {9}, {{5, 5}}, false},
    };
    for (const TrayCase& c : cases) {
        SCOPED_TRACE(c.what);
        script(c.draws);
        TraySlots tray(c.range, c.slots, "tray");
        for (const Vec2& at : c.taken) EXPECT_EQ(tray.take(), at);
        // All scripted draws must be used up, which pins the number of attempts; even the empty
        // range consumes its 9 although the result is 0.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(logs().contains("tray: no fitting draw"), c.gaveUp);
    }
}

TEST_F(TraySlotsDraw, PointsAreSlotsNumberedInOrder) {
    // The first 2 takes the third point, the second 2 finds it taken and is drawn again, and 0
    // takes the first point.
    script({2, 2, 0});
    TraySlots tray({{1, 1}, {2, 2}, {3, 3}}, "tray");
    EXPECT_EQ(tray.take(), Vec2(3, 3));
    EXPECT_EQ(tray.take(), Vec2(1, 1));
}

}  // namespace
