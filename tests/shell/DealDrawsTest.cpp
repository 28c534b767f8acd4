/*
 * Checks the helpers that draw random values until one fits: distinct values, free slots, slots of
 * a tray and a value unlike the last one. Random values come from a script, so each case can state
 * which draws are rejected, what comes out and what is logged. A script of equal values stands for
 * a stream that never fits, and the helpers must then stop by themselves with a fixed choice. In
 * most tests the script must also be used up exactly, which shows that each try costs one random
 * value.
 */
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "harness/EngineHarness.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/Remainder.h"
#include "shell/TraySlots.h"
#include "shell/UnlikeLast.h"

namespace {

using engine::Random;
using engine::Vec2;

class DealDraws : public testing_support::EngineHarness {
protected:
    // Starts a case afresh. Logs and unused values of the case before are dropped first, as many
    // cases run inside one test and would otherwise count each other's lines and draws.
    void script(const std::vector<uint32_t>& draws) {
        logs().clear();
        Random::clearScripts();
        Random::scriptArc4(draws);
    }
    // A script of n equal values, for streams that keep naming something that is taken or does not
    // fit.
    static std::vector<uint32_t> stuck(size_t n, uint32_t value) { return std::vector<uint32_t>(n, value); }
};

// Asks for count values between low and high, both included. The draws are raw random values; the
// test turns each into the range by its remainder, so with 1 to 8 a draw of 8 gives 1.
struct DistinctCase {
    const char* what;
    int count, low, high;
    std::vector<uint32_t> draws;
    std::vector<int> values;
    const char* logged;  // nullptr: nothing logged
    size_t logLines;
    // The values that may come; every value of the range when null.
    bool (*inPool)(int) = nullptr;
};

// The five shapes the sequence and pattern games take of eleven.
bool fiveShapes(int v) { return v == 3 || v == 5 || v == 6 || v == 7 || v == 9; }

TEST_F(DealDraws, DistinctValuesComeOneDrawATryAndNeverHang) {
    // The number of tries after which a draw gives up. The stuck scripts are built from it so that
    // they end exactly where the helper stops.
    const size_t most = DrawAgain::kMostDraws;
    // In the first case the draws give 1, 1, 8, 1, 2, 3, and the two repeated 1s are skipped. In
    // the small pool, 1 and 2 are used up after three draws, and the next two are taken as they
    // come. With the five shapes, 0, 2, 2, 10, 8, 4 become 1, 3, 3, 11, 9, 5, which leaves 3, 9,
    // 5. In the last case even the first value gives up, so two full rounds of tries are needed.
    const std::vector<DistinctCase> cases = {
        {"a value drawn before is drawn again", 4, 1, 8, {0, 0, 7, 8, 1, 2}, {1, 8, 2, 3}, nullptr, 0},
        // The first value fits at once; each later one gives up and takes the smallest fresh value.
        {"a stream that never fits", 3, 1, 8, stuck(1 + 2 * most, 0), {1, 2, 3}, "deal: no fitting draw", 2},
        {"a pool smaller than the count", 4, 1, 2, {0, 0, 1, 0, 1}, {1, 2, 1, 2}, "deal repeat", 1},
        {"an empty pool", 2, 3, 2, {5, 6}, {3, 3}, "deal repeat", 1},
        {"nothing asked", 0, 1, 8, {}, {}, nullptr, 0},
        {"a value outside the pool is drawn again", 3, 1, 11, {0, 2, 2, 10, 8, 4}, {3, 9, 5}, nullptr, 0, &fiveShapes},
        {"past the pool values repeat, still of the pool", 6, 1, 11, {2, 4, 5, 6, 8, 0, 4}, {3, 5, 6, 7, 9, 5},
         "deal repeat", 1, &fiveShapes},
        {"a stream that never gives a pool value", 2, 1, 11, stuck(2 * most, 0), {3, 5}, "deal: no fitting draw", 2,
         &fiveShapes},
    };
    for (const DistinctCase& c : cases) {
        SCOPED_TRACE(c.what);
        script(c.draws);
        // This is 0 for the empty pool from 3 to 2. The plain % operator is undefined for a zero
        // divisor, so the draw goes through Remainder::of; the expected 3, 3 need it to give 0
        // there.
        const int range = c.high - c.low + 1;
        auto draw = [&] { return Remainder::of(Random::arc4random(), range) + c.low; };
        // Covers both ways to call it, with and without a pool. The limits are passed as well as
        // the draw because the way out has to search the range for a fresh value itself.
        const std::vector<int> drawn = c.inPool ? DrawAgain::distinct(c.count, draw, c.inPool, c.low, c.high, "deal")
                                                : DrawAgain::distinct(c.count, draw, c.low, c.high, "deal");
        EXPECT_EQ(drawn, c.values);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per try";
        // A case without an expected message demands an empty log, not just the absence of one
        // text.
        if (c.logged)
            EXPECT_EQ(logs().count(c.logged), c.logLines);
        else
            EXPECT_TRUE(logs().lines().empty());
    }
}

// Takes slots one after another from the same FreeSlots. There may be more takes than slots, which
// covers the case where nothing is free.
struct SlotsCase {
    const char* what;
    int slots, takes;
    std::vector<uint32_t> draws;  // taken as they come: the draw is the caller's
    std::vector<int> taken;
    int freeLeft;
    const char* logged;
    size_t logLines;
};

TEST_F(DealDraws, FreeSlotsAreDrawnAgainWhileTakenAndNeverHang) {
    const size_t most = DrawAgain::kMostDraws;
    // In the first case 2, 0, 3 and 1 are handed out and the repeated 2, 2 and 0 cost a try each.
    // 0xFFFFFFFF turns into -1 as an int, so both sides of the range are covered. Once every slot
    // is taken, 1 and 0 come back as drawn and 9, which is no slot, gives 0. With no slots at all
    // the result is -1 and no random value is used.
    const std::vector<SlotsCase> cases = {
        {"a taken slot is drawn again", 4, 4, {2, 2, 0, 2, 3, 0, 1}, {2, 0, 3, 1}, 0, nullptr, 0},
        {"a stream that never fits takes the lowest free slot", 3, 3, stuck(1 + 2 * most, 0), {0, 1, 2}, 0,
         "no fitting draw", 2},
        {"a slot outside the range counts as taken", 2, 2, {5, 1, 0xFFFFFFFFu, 0}, {1, 0}, 0, nullptr, 0},
        {"a part of the slots", 5, 2, {4, 4, 1}, {4, 1}, 3, nullptr, 0},
        {"every slot taken: the slot drawn is given again, logged once", 2, 5, {1, 0, 1, 9, 0}, {1, 0, 1, 0, 0}, 0,
         "every slot is taken", 1},
        {"no slots at all", 0, 2, {}, {-1, -1}, 0, "no slots", 1},
    };
    for (const SlotsCase& c : cases) {
        SCOPED_TRACE(c.what);
        script(c.draws);
        // A new set for each case; it remembers what was taken across all takes of the loop.
        FreeSlots free(c.slots);
        std::vector<int> taken;
        for (int i = 0; i < c.takes; ++i)
            taken.push_back(free.take([] { return static_cast<int>(Random::arc4random()); }, "deal slot"));
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(free.freeCount(), c.freeLeft);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per try";
        if (c.logged)
            EXPECT_EQ(logs().count(c.logged), c.logLines);
        else
            EXPECT_TRUE(logs().lines().empty());
    }
}

// The draws 3 and 1 take those slots and leave 0 and 2. Numbers outside the range answer as not
// free instead of reading past the end, and a negative size counts as no slots.
TEST_F(DealDraws, FreeSlotsKnowWhichSlotsAreLeft) {
    script({3, 1});
    FreeSlots free(4);
    EXPECT_EQ(free.count(), 4);
    free.take([] { return static_cast<int>(Random::arc4random()); }, "deal slot");
    free.take([] { return static_cast<int>(Random::arc4random()); }, "deal slot");
    EXPECT_EQ(free.freeCount(), 2);
    EXPECT_TRUE(free.isFree(0));
    EXPECT_FALSE(free.isFree(1));
    EXPECT_TRUE(free.isFree(2));
    EXPECT_FALSE(free.isFree(3));
    EXPECT_FALSE(free.isFree(-1));
    EXPECT_FALSE(free.isFree(4));
    EXPECT_EQ(FreeSlots(-3).count(), 0);
}

// Here a draw is a slot's number after the remainder by range, and the numbers need not be
// consecutive. The expected result is the slot's place, not its number.
struct TrayCase {
    const char* what;
    int range;
    std::vector<TraySlots::Slot> slots;
    std::vector<uint32_t> draws;
    std::vector<Vec2> taken;
    bool gaveUp;
};

TEST_F(DealDraws, ATrayDrawIsRepeatedWhileItNamesATakenSlotOrOneOutsideTheTray) {
    // Only 1 and 4 of the five possible numbers name a slot, so a draw can miss the tray as well
    // as hit a taken slot.
    const std::vector<TraySlots::Slot> two = {{1, {10, 0}}, {4, {40, 0}}};
    const std::vector<TrayCase> cases = {
        // 0 and 7 (7 % 5 = 2) are no slots of the tray; then 4 is taken and 6 % 5 = 1 is free.
        {"numbers outside the tray", 5, two, {0, 7, 4, 4, 6}, {{40, 0}, {10, 0}}, false},
        {"a stream that never names a free slot takes the first one left", 5, two,
         stuck(DrawAgain::kMostDraws, 3), {{10, 0}}, true},
        {"an empty range draws 0", 0, {{0, {5, 5}}}, {9}, {{5, 5}}, false},
    };
    for (const TrayCase& c : cases) {
        SCOPED_TRACE(c.what);
        script(c.draws);
        TraySlots tray(c.range, c.slots, "tray");
        // Takes only as many as the case lists, so a tray may still hold slots at the end.
        for (const Vec2& at : c.taken) EXPECT_EQ(tray.take(), at);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        // Compares in both directions: the message must be there after giving up and must be
        // missing otherwise.
        EXPECT_EQ(logs().contains("tray: no fitting draw"), c.gaveUp);
    }
}

// Given points alone, the tray numbers them from 0 in their order. Draw 2 gives (3, 3), the second
// 2 is taken and drawn again, and 0 gives (1, 1).
TEST_F(DealDraws, TrayPointsAreSlotsNumberedInOrder) {
    script({2, 2, 0});
    TraySlots tray({{1, 1}, {2, 2}, {3, 3}}, "tray");
    EXPECT_EQ(tray.take(), Vec2(3, 3));
    EXPECT_EQ(tray.take(), Vec2(1, 1));
}

}  // namespace

namespace {

// One draw between 0 and 5 with the value of the last play. With oddOnly the value must be odd as
// well as different from the last one.
struct UnlikeLastCase {
    const char* what;
    // The stored last value; none when never stored.
    std::optional<int> last;
    std::vector<uint32_t> draws;
    bool oddOnly;
    int value;
};

class UnlikeLastDraws : public DealDraws, public ::testing::WithParamInterface<UnlikeLastCase> {};

// After each draw the store must hold the new value, as the next play compares with it. What is
// left of the script is not checked here, so the stuck row may hold more values than are used.
TEST_P(UnlikeLastDraws, TheDrawIsRepeatedWhileItEqualsTheLastPlaysValueWhichItReplaces) {
    const UnlikeLastCase& c = GetParam();
    // Without a last value the key stays absent. The first row expects 0 to be avoided even then,
    // so a missing key counts as a last value of 0.
    if (c.last) store().setInt("unlike_key", *c.last);
    script(c.draws);
    const std::function<bool(int)> odd = [](int v) { return v % 2 == 1; };
    // The remainder by 6 keeps the draw within the limits 0 and 5 passed after it. A null pointer
    // becomes an empty function, which means that no further condition applies.
    const int value = UnlikeLast::draw("unlike_key", [] { return static_cast<int>(Random::arc4random() % 6); }, 0, 5,
                                       "test", c.oddOnly ? odd : nullptr);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(store().getInt("unlike_key"), c.value);
}

// In the third row 1 equals the last value, 2 and 4 are even, and 5 is the first to pass both
// conditions. In the last row each draw is 2, and the way out is 0, the smallest value that
// differs from it.
INSTANTIATE_TEST_SUITE_P(
    Table, UnlikeLastDraws,
    ::testing::Values(UnlikeLastCase{"NeverStoredAvoidsZero", std::nullopt, {0, 0, 4}, false, 4},
                      UnlikeLastCase{"TheStoredOneIsDrawnAgain", 3, {3, 3, 0}, false, 0},
                      UnlikeLastCase{"AValueMustAlsoFit", 1, {1, 2, 4, 5}, true, 5},
                      // The way out: the smallest value that fits.
                      UnlikeLastCase{"AStreamStuckOnTheLastEnds", 2, std::vector<uint32_t>(1000, 2), false, 0}),
    [](const ::testing::TestParamInfo<UnlikeLastCase>& info) { return std::string(info.param.what); });

}  // namespace
