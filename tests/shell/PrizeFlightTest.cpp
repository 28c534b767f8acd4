/*
 * Scripts the random draws behind a prize's flight and checks the course that results. The scripts
 * are shared through Random, so each case must use up its own draws, and both tests clear what is
 * left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "shell/PrizeFlight.h"

namespace {

using engine::Random;
using engine::Vec2;
using Path = PrizeFlight::Path;

struct Case {
    const char* what;
    Path path;
    engine::Size visible;
    std::vector<uint32_t> draws;
    Vec2 start, end;
    float height;
    int hops;
};

// A short window or a start at the bottom leaves a range empty; the draw is then 0.
TEST(PrizeFlight, DrawsEveryCourseWithoutDividingByZero) {
    // Level flights draw the hops, then the height: 0 and 250 give 3 hops and 100 + 250 = 350.
    // Falling ones draw start, end, height and hops: in 640 units, 1000 % 640 = 360, then 1001 %
    // 360 = 281, since the end is drawn below the start.
    const std::vector<Case> cases = {
        {"level", Path::Level, {1152, 640}, {0, 250}, {-130, 115}, {1412, 115}, 350, 3},
        {"level, no room above the lowest hop", Path::Level, {1152, 100}, {1, 12345}, {-130, 115}, {1412, 115}, 100, 4},
        {"level, less than the lowest hop", Path::Level, {1152, 40}, {0, 7}, {-130, 115}, {1412, 115}, 100, 3},
        {"level, no height at all", Path::Level, {1152, 0}, {0, 7}, {-130, 115}, {1412, 115}, 100, 3},
        {"falling", Path::Falling, {1152, 640}, {1000, 1001, 7, 0}, {-130, 360}, {1412, 281}, 7, 1},
        {"falling from the bottom", Path::Falling, {1152, 640}, {640, 5, 700, 1}, {-130, 0}, {1412, 0}, 60, 2},
        {"falling in a short window", Path::Falling, {1152, 100}, {250, 7, 9, 1}, {-130, 50}, {1412, 7}, 9, 2},
        {"falling with no height at all", Path::Falling, {1152, 0}, {250, 7, 9, 0}, {-130, 0}, {1412, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrizeFlight flight;
        flight.path = c.path;
        Random::scriptArc4(c.draws);
        const PrizeFlight::Course course = flight.draw(c.visible);
        // An empty range still uses up its draw, which keeps the later draws in their places.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(course.start, c.start);
        EXPECT_EQ(course.end, c.end);
        EXPECT_FLOAT_EQ(course.height, c.height);
        EXPECT_EQ(course.hops, c.hops);
    }
    Random::clearScripts();
}

TEST(PrizeFlight, EndsBeyondTheRightEdgeAsTheRewardSays) {
    PrizeFlight flight;
    flight.endWidthFactor = 1.1f;
    flight.endBeyond = 0;
    // Four zeros are enough for either path, and any not taken are cleared below. The end is 1366
    // * 1.1 + 0 = 1502.6.
    Random::scriptArc4({0, 0, 0, 0});
    EXPECT_FLOAT_EQ(flight.draw(engine::Size(1366, 640)).end.x, 1502.6f);
    Random::clearScripts();
}

}  // namespace
