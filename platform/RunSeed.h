#pragma once
#include <cstdint>
#include <optional>

struct HostOptions;

// The seed of a run's draws, so a seeded run repeats line for line: --seed, else the monkey's
// seed, else 1 for a script; an interactive run without --seed has none and draws from the clock.
class RunSeed {
public:
    static std::optional<uint64_t> of(const HostOptions& options);
    // Seeds the app's arc4random stream when the run has a seed. The rand() stream is left as an
    // unseeded C library's, as the app expects.
    static void apply(const HostOptions& options);
};
