/*
 * Checks the count of slow frames, the slowest one and the peak memory, along with the summary
 * text that reports them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/FrameFigures.h"

namespace {

TEST(FrameFigures, CountsFramesOverA60HzFrameAndKeepsTheSlowest) {
    FrameFigures f;
    // rfind at position 0 tests for a prefix; the memory figure after it varies.
    EXPECT_EQ(f.summary().rfind("0 over 16.7 ms, slowest 0.0 ms; peak memory ", 0), 0u) << f.summary();
    for (double seconds : {0.002, FrameFigures::kFrameBudget, 0.0168, 0.0005, 0.4186, 0.020})
        f.add(seconds);
    EXPECT_EQ(f.frames(), 6u);
    // Slow are 0.0168, 0.4186 and 0.020.
    EXPECT_EQ(f.slowFrames(), 3u) << "a frame of exactly 1/60 s is on time";
    EXPECT_DOUBLE_EQ(f.slowest(), 0.4186);
    EXPECT_EQ(f.summary().rfind("3 over 16.7 ms, slowest 418.6 ms; peak memory ", 0), 0u) << f.summary();
}

TEST(FrameFigures, PeakMemoryIsThisProcesssAndOnlyGrows) {
    const uint64_t before = FrameFigures::peakMemory();
    EXPECT_GT(before, 1024u * 1024u);
    {
        // Filling the string touches its pages, so they count as used; half its size is demanded,
        // and still after it is freed.
        std::string big(64 * 1024 * 1024, 'x');
        EXPECT_EQ(big.back(), 'x');
    }
    EXPECT_GE(FrameFigures::peakMemory(), before + 32 * 1024 * 1024);
}

}  // namespace
