/*
 * Chooses the run's seed by a fixed precedence and applies it.
 */
#include "platform/RunSeed.h"

#include "engine/Random.h"
#include "platform/HostOptions.h"

namespace {
constexpr uint64_t kScriptSeed = 1;
}

std::optional<uint64_t> RunSeed::of(const HostOptions& o) {
    // Tests whether a seed was given, not its value, so 0 counts.
    if (o.seed) return o.seed;
    if (o.monkeySeed) return o.monkeySeed;
    if (!o.script.empty()) return kScriptSeed;
    return std::nullopt;
}

void RunSeed::apply(const HostOptions& o) {
    if (const std::optional<uint64_t> seed = of(o)) engine::Random::seedArc4(*seed);
}
