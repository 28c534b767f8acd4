/*
 * Supplies two independent random streams, each with a queue of scripted values in front of its
 * generator. Both live in one State, built on first use. A draw takes the front of its queue if
 * there is one and otherwise steps the generator; the bounded draws go through arc4random, so
 * scripts reach them too.
 */
#include "engine/Random.h"

#include <chrono>
#include <deque>

namespace engine {

namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xoshiro256**: fast, small, and good enough for games; the high 32 bits are used.
class Xoshiro256 {
public:
    void seed(uint64_t seed) {
        // Each call moves the local seed on, so one number fills four words. They come from
        // different inputs of a one-to-one mix, so at most one can be zero; an all-zero state
        // would yield zeros forever.
        for (auto& word : s_) word = splitmix64(seed);
    }
    uint64_t next() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

private:
    // k must be 1 to 63, since a shift by 64 is undefined.
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4] = {};
};

// glibc's TYPE_3 additive feedback generator (what rand() is there), so an unseeded stream
// gives the numbers a C program would.
class CRand {
public:
    CRand() { seed(1); }
    void seed(unsigned seed) {
        if (seed == 0) seed = 1;
        r_[0] = static_cast<int32_t>(seed);
        int32_t word = r_[0];
        for (int i = 1; i < kDeg; ++i) {
            // Park-Miller step, 16807 * word mod (2^31 - 1), without overflow.
            int64_t hi = word / 127773;
            // Works because 2^31 - 1 = 127773 * 16807 + 2836. From word 1, hi is 0 and lo is 1,
            // giving 16807.
            int64_t lo = word % 127773;
            word = static_cast<int32_t>(16807 * lo - 2836 * hi);
            if (word < 0) word += 2147483647;
            r_[i] = word;
        }
        // The front index runs kSep slots ahead of the back one, so each new word is the one 31
        // steps back plus the one 3 steps back.
        f_ = kSep;
        b_ = 0;
        // These 310 discarded draws are part of matching glibc: after seed 1 the first number
        // handed out is 1804289383.
        for (int i = 0; i < kDeg * 10; ++i) next();
    }
    int next() {
        // Added unsigned, so that overflow wraps instead of being undefined.
        uint32_t v = static_cast<uint32_t>(r_[f_]) + static_cast<uint32_t>(r_[b_]);
        r_[f_] = static_cast<int32_t>(v);
        f_ = (f_ + 1) % kDeg;
        b_ = (b_ + 1) % kDeg;
        // Dropping the lowest bit leaves 0 to 2^31 - 1.
        return static_cast<int>(v >> 1);
    }

private:
    static constexpr int kDeg = 31;
    static constexpr int kSep = 3;
    int32_t r_[kDeg] = {};
    int f_ = kSep;
    int b_ = 0;
};

struct State {
    Xoshiro256 arc4;
    CRand crand;
    std::deque<uint32_t> arc4Script;
    std::deque<int> randScript;

    State() {
        auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
        // Only arc4 takes the clock; crand keeps the seed 1 of its constructor.
        arc4.seed(static_cast<uint64_t>(wall) ^ (static_cast<uint64_t>(mono) << 1));
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

uint32_t Random::arc4random() {
    State& s = state();
    if (!s.arc4Script.empty()) {
        uint32_t v = s.arc4Script.front();
        s.arc4Script.pop_front();
        return v;
    }
    return static_cast<uint32_t>(s.arc4.next() >> 32);
}

uint32_t Random::arc4randomUniform(uint32_t n) {
    if (n == 0) return 0;
    // Values at or above the largest multiple of n would favour small results; redraw them.
    // The redraws are capped so even a hostile script cannot hold the caller forever.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % n);
    uint32_t r = arc4random();
    // For n = 3 the limit is 4294967295, so only that one value is redrawn. For a power of two the
    // limit is 2^32, which needs 64 bits, and nothing is. Redraws use up queued values as well.
    for (int tries = 0; r >= limit && tries < 64; ++tries) r = arc4random();
    return r % n;
}

int Random::arc4randomBelow(int count) {
    // Drawn before count is looked at, so the stream moves by one whatever count is.
    const uint32_t r = arc4random();
    return count > 0 ? static_cast<int>(r % static_cast<uint32_t>(count)) : 0;
}

int Random::rand() {
    State& s = state();
    if (!s.randScript.empty()) {
        int v = s.randScript.front();
        s.randScript.pop_front();
        return v;
    }
    return s.crand.next();
}

// Reseeding leaves queued values in place, and they still come first.
void Random::seedArc4(uint64_t seed) { state().arc4.seed(seed); }

void Random::seedRand(unsigned seed) { state().crand.seed(seed); }

void Random::scriptArc4(const std::vector<uint32_t>& values) {
    State& s = state();
    // Appended behind values still waiting from earlier calls.
    s.arc4Script.insert(s.arc4Script.end(), values.begin(), values.end());
}

void Random::scriptRand(const std::vector<int>& values) {
    State& s = state();
    s.randScript.insert(s.randScript.end(), values.begin(), values.end());
}

void Random::clearScripts() {
    State& s = state();
    s.arc4Script.clear();
    s.randScript.clear();
}

size_t Random::scriptedArc4Remaining() { return state().arc4Script.size(); }

size_t Random::scriptedRandRemaining() { return state().randScript.size(); }

}  // namespace engine
