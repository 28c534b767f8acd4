#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The app's two random streams, kept strictly apart: drawing from one never moves the other.
//  - arc4random: 32-bit numbers from a good generator, seeded from the clock at start.
//  - rand: a C-style stream in 0..kRandMax that, like an unseeded C rand, starts from seed 1
//    (the same numbers as glibc's rand), so it repeats on every launch.
// Tests can queue exact values for either stream; queued values come first, in order, and the
// generator underneath does not advance while they are used.
class Random {
public:
    static constexpr int kRandMax = 2147483647;

    static uint32_t arc4random();
    // 0 when n == 0; otherwise uniform in [0, n). A queued value v below the largest multiple
    // of n gives v % n, so tests can queue the index they want directly.
    static uint32_t arc4randomUniform(uint32_t n);
    // One draw, taken modulo count (no redraw, so a queued value v gives v % count): the games'
    // plain pick of an index. 0 when count is 0 or less, the draw still taken.
    static int arc4randomBelow(int count);
    static int rand();

    static void seedArc4(uint64_t seed);
    // Seed 0 acts as 1, as in C.
    static void seedRand(unsigned seed);

    static void scriptArc4(const std::vector<uint32_t>& values);
    static void scriptRand(const std::vector<int>& values);
    static void clearScripts();
    static size_t scriptedArc4Remaining();
    static size_t scriptedRandRemaining();
    static size_t scriptedRemaining() { return scriptedArc4Remaining() + scriptedRandRemaining(); }
};

}  // namespace engine
