/*
 * Checks Random's two streams, arc4 and rand, each of which answers from a queue of scripted
 * values first and from its own seeded generator after that. The class keeps its state in statics,
 * so the fixture empties the queues and reseeds both generators before each test and empties the
 * queues again afterwards. Many tests record a plain run, call reset() to rewind, then repeat the
 * draws under some disturbance and compare. The order matters: without the rewind the second run
 * would start where the first one stopped.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { Random::clearScripts(); }
    // Rewinds both streams to the same fixed start, so tests also call it midway to replay draws
    // they have already recorded.
    static void reset() {
        Random::clearScripts();
        Random::seedArc4(20240601);
        Random::seedRand(1);
    }
    // Draws through the public call, so queued script values come out before generated ones, and
    // the generator moves on by whatever the script did not cover.
    static std::vector<uint32_t> arc4(size_t n) {
        std::vector<uint32_t> out;
        for (size_t i = 0; i < n; ++i) out.push_back(Random::arc4random());
        return out;
    }
    static std::vector<int> rands(size_t n) {
        std::vector<int> out;
        for (size_t i = 0; i < n; ++i) out.push_back(Random::rand());
        return out;
    }
};

TEST_F(RandomTest, RandGivesTheCLibraryNumbers) {
#ifndef __GLIBC__
    GTEST_SKIP() << "the stream imitates glibc's rand";
#else
    // The seeds include 0, which glibc treats like 1, and values from 0x80000000 up, which turn
    // negative when held in a signed 32-bit word.
    for (unsigned seed : {1u, 0u, 2u, 12345u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        Random::seedRand(seed);
        // Both generators advance in lockstep. The assert stops at the first mismatch, since the
        // draws after one slip would tell nothing new.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(Random::rand(), std::rand()) << "draw " << i;
    }
#endif
}

TEST_F(RandomTest, RandStaysInRange) {
    for (int i = 0; i < 20000; ++i) {
        int r = Random::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, Random::kRandMax);
    }
}

TEST_F(RandomTest, StreamsNeverMoveEachOther) {
    const std::vector<int> plainRand = rands(50);
    const std::vector<uint32_t> plainArc4 = arc4(50);

    reset();
    std::vector<int> mixedRand;
    std::vector<uint32_t> mixedArc4;
    // Each round disturbs rand by drawing, reseeding and scripting, while arc4 is drawn once. From
    // the second round on, the first rand draw is the 1 queued by the round before, so mixedRand
    // is not compared here.
    for (int i = 0; i < 50; ++i) {
        mixedRand.push_back(Random::rand());
        mixedArc4.push_back(Random::arc4random());
        Random::rand();  // extra rand draws after arc4 must not shift arc4
        Random::seedRand(static_cast<unsigned>(i + 7));
        Random::scriptRand({1});
    }
    EXPECT_EQ(mixedArc4, plainArc4);

    // The last round left a scripted 1 queued and rand seeded with 56. Without this reset the next
    // rand draw would be 1 instead of the first plain number.
    reset();
    mixedRand.clear();
    for (int i = 0; i < 50; ++i) {
        Random::arc4random();
        Random::arc4randomUniform(10);
        Random::seedArc4(static_cast<uint64_t>(i));
        Random::scriptArc4({2});
        mixedRand.push_back(Random::rand());
    }
    EXPECT_EQ(mixedRand, plainRand);
}

TEST_F(RandomTest, ScriptedValuesComeFirstAndTheGeneratorResumesUnmoved) {
    const std::vector<uint32_t> plainArc4 = arc4(5);
    const std::vector<int> plainRand = rands(5);
    reset();

    Random::scriptArc4({10, 20});
    Random::scriptArc4({30});  // queues after the first script
    Random::scriptRand({7, 0});
    EXPECT_EQ(Random::scriptedArc4Remaining(), 3u);
    EXPECT_EQ(Random::scriptedRandRemaining(), 2u);
    EXPECT_EQ(Random::scriptedRemaining(), 5u);

    // Three draws use up both arc4 scripts in the order they were queued and leave the two rand
    // values waiting, so the queues are separate.
    EXPECT_EQ(arc4(3), (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(Random::scriptedRandRemaining(), 2u);
    // The scripted draws did not advance the generator: what follows is the start of the seeded
    // stream, not its fourth number.
    EXPECT_EQ(arc4(5), plainArc4);

    // The 0 is a real queued value and must be handed out like the 7, not taken for an empty
    // queue.
    EXPECT_EQ(rands(2), (std::vector<int>{7, 0}));
    EXPECT_EQ(Random::scriptedRemaining(), 0u);
    EXPECT_EQ(rands(5), plainRand);
}

TEST_F(RandomTest, ClearScriptsDropsBothQueues) {
    const std::vector<uint32_t> plainArc4 = arc4(3);
    const std::vector<int> plainRand = rands(3);
    reset();
    Random::scriptArc4({1, 2});
    Random::scriptRand({3});
    // Clearing drops the queued values without touching the seeds, so both streams then begin with
    // their first generated numbers.
    Random::clearScripts();
    EXPECT_EQ(Random::scriptedRemaining(), 0u);
    EXPECT_EQ(arc4(3), plainArc4);
    EXPECT_EQ(rands(3), plainRand);
}

TEST_F(RandomTest, SeedArc4Repeats) {
    Random::seedArc4(42);
    const std::vector<uint32_t> first = arc4(20);
    Random::seedArc4(42);
    EXPECT_EQ(arc4(20), first);
    Random::seedArc4(43);
    EXPECT_NE(arc4(20), first);
}

TEST_F(RandomTest, Arc4BitsAreBalanced) {
    // A fixed seed keeps this exact; a broken mix (a stuck or shifted-out bit) fails it.
    const int draws = 20000;
    // ones[b] counts how often bit b was set. A fair bit gives about 10000 in 20000 draws, and the
    // limits below come to 9400 and 10600, more than eight standard deviations away.
    int ones[32] = {};
    for (int i = 0; i < draws; ++i) {
        uint32_t r = Random::arc4random();
        for (int b = 0; b < 32; ++b) ones[b] += (r >> b) & 1u;
    }
    for (int b = 0; b < 32; ++b) {
        SCOPED_TRACE(b);
        EXPECT_GT(ones[b], draws * 47 / 100);
        EXPECT_LT(ones[b], draws * 53 / 100);
    }
}

TEST_F(RandomTest, UniformOfZeroIsZeroAndDrawsNothing) {
    Random::scriptArc4({5});
    EXPECT_EQ(Random::arc4randomUniform(0), 0u);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 1u);
    // A bound of 1 has a single possible answer but still uses up a draw, unlike a bound of 0, so
    // the queued 5 goes here.
    EXPECT_EQ(Random::arc4randomUniform(1), 0u);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
}

TEST_F(RandomTest, UniformStaysBelowBoundAndCoversIt) {
    for (uint32_t n : {2u, 3u, 7u, 10u, 1000u, 0x80000001u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(n);
        for (int i = 0; i < 5000; ++i) ASSERT_LT(Random::arc4randomUniform(n), n);
    }
    // Every bucket of a small bound is reached about equally often.
    int counts[6] = {};
    // The result is used directly as an index, so the bound must match the size of counts. Each
    // bucket expects 60000 / 6 = 10000 hits and may be off by just under 600.
    for (int i = 0; i < 60000; ++i) ++counts[Random::arc4randomUniform(6)];
    for (int c : counts) {
        EXPECT_GT(c, 9400);
        EXPECT_LT(c, 10600);
    }
}

TEST_F(RandomTest, UniformMapsScriptedValuesAndRedrawsTheBiasedTop) {
    Random::scriptArc4({7, 3, 13});
    // The draws map by modulo: 7 and 3 stay as they are and 13 % 10 gives 3. Accepting a plain 3
    // also shows that low draws are not the ones rejected.
    EXPECT_EQ(Random::arc4randomUniform(10), 7u);
    EXPECT_EQ(Random::arc4randomUniform(10), 3u);
    EXPECT_EQ(Random::arc4randomUniform(10), 3u);

    // For n = 2^31 + 1 only [0, n) maps evenly; a draw above it is thrown away.
    const uint32_t n = 0x80000001u;
    // Both 0xFFFFFFFF and n itself lie outside [0, n) and are redrawn. The 5 is the first draw
    // accepted, which empties the queue of three.
    Random::scriptArc4({0xFFFFFFFFu, 0x80000001u, 5});
    EXPECT_EQ(Random::arc4randomUniform(n), 5u);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);

    // A script of nothing but rejected draws still returns.
    Random::scriptArc4(std::vector<uint32_t>(1000, 0xFFFFFFFFu));
    EXPECT_LT(Random::arc4randomUniform(n), n);
    // Values left in the queue show that the redrawing gives up before it has gone through all
    // 1000.
    EXPECT_GT(Random::scriptedArc4Remaining(), 0u);
}

// The games' pick keeps the plain modulo, top of the range included, one draw each, and an
// empty range gives 0 rather than dividing by zero.
TEST_F(RandomTest, BelowTakesOneDrawModuloTheCount) {
    struct Case {
        uint32_t queued;
        int count;
        int expected;
    };
    // 0xFFFFFFFF is 4294967295, so modulo 10 it gives 5 with no redraw. Counts of 0 and -3 give 0,
    // yet they still use up a draw.
    const Case cases[] = {{7, 10, 7}, {13, 10, 3}, {0xFFFFFFFFu, 10, 5}, {0xFFFFFFFFu, 1, 0}, {5, 0, 0}, {5, -3, 0}};
    for (const Case& c : cases) {
        // The 42 is a spare: it must still be queued after the call, which proves that exactly one
        // value was taken.
        Random::scriptArc4({c.queued, 42});
        EXPECT_EQ(Random::arc4randomBelow(c.count), c.expected) << c.queued << " % " << c.count;
        EXPECT_EQ(Random::scriptedArc4Remaining(), 1u) << c.count;
        // Otherwise the spare 42 would be the first draw of the next case.
        Random::clearScripts();
    }
}

}  // namespace
