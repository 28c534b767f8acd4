/*
 * Feeds scripted draws to the card deal of the memory games and checks which numbers are picked
 * and on which slots they land, without showing a scene. The draws are taken strictly in sequence,
 * so a script also has to contain the repeats that force a redraw.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "harness/EngineHarness.h"
#include "sets/letters/CardDeal.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Random;

class MemoryDeal : public testing_support::EngineHarness {};

struct NumbersCase {
    const char* what;
    std::vector<uint32_t> draws;
    std::vector<int> numbers;
    size_t surpriseLogs;
};

TEST_F(MemoryDeal, DrawsSixDistinctNumbersWithTheSurpriseCardFirstOneTimeInThree) {
    // A first draw divisible by 3 puts 27 in front; any other first draw is just passed over.
    // Later draws give draw % 27 + 1, so 31 means 5 and 53 means 27, and both are redrawn when
    // already taken.
    const std::vector<NumbersCase> cases = {
        {"no surprise: a first draw not divisible by 3, then plain draws",
         {1, 0, 1, 2, 3, 4, 5},
         {1, 2, 3, 4, 5, 6},
         0},
        {"the surprise card first", {3, 4, 10, 11, 12, 13}, {27, 5, 11, 12, 13, 14}, 1},
        {"the surprise card from a later plain draw", {2, 9, 26, 0, 1, 2, 3}, {10, 27, 1, 2, 3, 4}, 1},
        {"a number drawn again is drawn once more", {1, 4, 4, 31, 5, 6, 7, 0, 1}, {5, 6, 7, 8, 1, 2}, 0},
        {"a second surprise card is drawn again", {0, 26, 53, 1, 2, 3, 4, 0}, {27, 2, 3, 4, 5, 1}, 1},
    };
    for (const NumbersCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs().clear();
        Random::clearScripts();
        Random::scriptArc4(c.draws);
        EXPECT_EQ(CardDeal::memoryNumbers(), c.numbers);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(logs().count("Zorpemb surprise card"), c.surpriseLogs);
    }
}

TEST_F(MemoryDeal, LaysEveryNumberOnExactlyTwoOfTheTwelveSlots) {
    const std::vector<int> numbers = {27, 3, 9, 14, 20, 26};
    // The second card draws the taken slot 0 twice (0, then 12 % 12) before 13 % 12 is free.
    Random::scriptArc4({0, 0, 12, 13, 5, 11, 2, 7, 3, 9, 4, 10, 6, 8});
    const std::vector<int> slots = CardDeal::memorySlots(numbers);
    // All six numbers are dealt once, then all six again: 27 goes to slot 0, 3 to slot 1 and 9 to
    // slot 5, and in the second round 27 goes to slot 3 and 3 to slot 9.
    EXPECT_EQ(slots, (std::vector<int>{27, 3, 20, 27, 9, 9, 20, 26, 26, 3, 14, 14}));
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    std::map<int, int> count;
    for (int n : slots) ++count[n];
    for (int n : numbers) EXPECT_EQ(count[n], 2) << n;
}

TEST_F(MemoryDeal, ADrawThatNeverFitsEndsWithTheFirstFreeValueAndOneLogLine) {
    // The stream keeps giving 81: the surprise card first, then number 1 again and again.
    Random::scriptArc4(std::vector<uint32_t>(1 + 6 * DrawAgain::kMostDraws, 81u));
    const std::vector<int> numbers = CardDeal::memoryNumbers();
    // 81 is divisible by 3 and 81 % 27 + 1 is 1, so 27 and 1 come from draws and the other four
    // numbers from the fallback.
    EXPECT_EQ(numbers, (std::vector<int>{27, 1, 2, 3, 4, 5}));
    EXPECT_EQ(logs().count("CardDeal number: no fitting draw"), 4u);

    Random::clearScripts();
    logs().clear();
    // Every slot draw gives slot 0, so each later card takes the first free slot.
    Random::scriptArc4(std::vector<uint32_t>(12 * DrawAgain::kMostDraws, 0u));
    EXPECT_EQ(CardDeal::memorySlots({1, 2, 3, 4, 5, 6}), (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(logs().count("CardDeal slot: no fitting draw"), 11u);
}

}  // namespace
