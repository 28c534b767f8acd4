#pragma once
#include <cstdint>
#include <random>

// Whole numbers drawn from a seed, the same on every machine: the standard fixes mt19937_64's
// sequence but not what its distributions make of it, so the reduction to a range is our own.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}

    // Uniform in [low, high]; low when high < low.
    int64_t between(int64_t low, int64_t high);

private:
    std::mt19937_64 engine_;
};
