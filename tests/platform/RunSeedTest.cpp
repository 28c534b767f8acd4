/*
 * Checks which seed a set of command-line options leads to and what applying it does to the random
 * streams. parsedOptions() turns arguments into options, RunSeed::of() picks the seed and
 * RunSeed::apply() sets the arc4 stream, which is global, so each test first puts it in a known
 * place. The rand() stream is separate and must not move.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "platform/CommandLine.h"
#include "platform/ParsedOptions.h"
#include "platform/RunSeed.h"

using engine::Random;

namespace {

std::vector<uint32_t> draws(size_t n) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < n; ++i) out.push_back(Random::arc4random());
    return out;
}

std::vector<uint32_t> drawsAfter(const HostOptions& o) {
    RunSeed::apply(o);
    return draws(20);
}

TEST(RunSeed, EachKindOfRunHasItsSeed) {
    // An explicit --seed wins over the monkey's number, and a script without one gets 1. Seed 0 is
    // a real seed, distinct from having none, which is why the result is optional.
    const std::vector<std::pair<std::vector<std::string>, std::optional<uint64_t>>> cases = {
        {{}, std::nullopt},
        {{"--headless"}, std::nullopt},
        {{"--seed", "5"}, 5},
        {{"--monkey", "7", "--events", "10"}, 7},
        {{"--monkey", "7", "--events", "10", "--seed", "3"}, 3},
        {{"--script", "walk.txt"}, 1},
        {{"--script", "walk.txt", "--seed", "0"}, 0},
    };
    for (const auto& [args, seed] : cases) {
        SCOPED_TRACE(CommandLine::asText(args));
        EXPECT_EQ(RunSeed::of(parsedOptions(args)), seed);
    }
}

TEST(RunSeed, TheSameSeedRepeatsTheDrawsAndAnotherDoesNot) {
    const HostOptions script = parsedOptions({"--script", "walk.txt"});
    const std::vector<uint32_t> first = drawsAfter(script);
    // Moves the stream on, so the equal draws that follow can only come from seeding it again.
    draws(7);
    EXPECT_EQ(drawsAfter(script), first);
    EXPECT_EQ(drawsAfter(parsedOptions({"--seed", "1"})), first) << "a script's default seed is 1";
    EXPECT_NE(drawsAfter(parsedOptions({"--script", "walk.txt", "--seed", "2"})), first);
    EXPECT_EQ(drawsAfter(parsedOptions({"--monkey", "1", "--events", "3"})), first);
}

TEST(RunSeed, AnUnseededRunLeavesTheStreamWhereItWas) {
    Random::seedArc4(99);
    const std::vector<uint32_t> expected = draws(10);
    Random::seedArc4(99);
    // With no seed, apply() must leave the stream alone, so the next ten draws are those that
    // follow seed 99.
    RunSeed::apply(parsedOptions({}));
    EXPECT_EQ(draws(10), expected);
}

TEST(RunSeed, TheRandStreamStaysTheUnseededCLibrarys) {
    // The C standard makes rand() without a seed behave as if seeded with 1, so this gives the
    // unseeded sequence.
    Random::seedRand(1);
    std::vector<int> unseeded;
    for (int i = 0; i < 20; ++i) unseeded.push_back(Random::rand());
    Random::seedRand(1);
    RunSeed::apply(parsedOptions({"--seed", "12345"}));
    std::vector<int> afterSeeding;
    for (int i = 0; i < 20; ++i) afterSeeding.push_back(Random::rand());
    EXPECT_EQ(afterSeeding, unseeded);
}

}  // namespace
