/*
 * Checks sinCosDegrees on three kinds of angle: multiples of 90 degrees, where the results must be
 * exact, other angles from tiny to huge, where they must lie close to the math library, and NaN or
 * infinity. Both outputs start at 7, which no sine or cosine can be, so an output left unwritten
 * fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Geometry.h"

using namespace engine;

namespace {

std::string named(float degrees) { return std::to_string(degrees) + " degrees"; }

TEST(SinCosDegrees, QuarterTurnsAreExact) {
    struct Case {
        float degrees, sine, cosine;
    };
    // -33553890 is 372821 quarter turns back. Past a billion degrees every float that is a multiple of 90
    // is a whole number of turns.
    const Case cases[] = {
        {0.0f, 0, 1},   {-0.0f, 0, 1},   {90, 1, 0},     {180, 0, -1},   {270, -1, 0},           {360, 0, 1},
        {-90, -1, 0},   {-180, 0, -1},   {-270, 1, 0},   {720, 0, 1},    {-1080, 0, 1},          {450, 1, 0},
        {360e6f, 0, 1}, {-33553890, -1, 0}, {360.0f * 33554432.0f, 0, 1}, {90.0f * 1073741824.0f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(named(c.degrees));
        float s = 7, k = 7;
        // For -33553890 the 372821 quarter turns are 4 * 93205 + 1, which leaves one quarter turn
        // back: sine -1, cosine 0.
        sinCosDegrees(c.degrees, &s, &k);
        // An exact comparison, with no tolerance. It treats -0 and 0 as equal, so the sign of a
        // zero result is left open.
        EXPECT_EQ(s, c.sine);
        EXPECT_EQ(k, c.cosine);
    }
}

TEST(SinCosDegrees, MatchesTheLibraryElsewhere) {
    const float angles[] = {1e-6f,   -1e-6f,  0.5f,    1,       29.99f,   30,       44.999f,  45,      45.001f,
                            60,      89.999f, 90.001f, 135,     -135,     179.5f,   -179.5f,  225,     300,
                            359.99f, -0.25f,  -45,     1000.5f, -7777.7f, 123456.8f, 3.3e7f,  -4.1e8f, 8.5e8f,
                            1.3e9f,  -2.2e10f, 3.0e38f, -3.0e38f};
    for (const float deg : angles) {
        SCOPED_TRACE(named(deg));
        float s = 7, k = 7;
        sinCosDegrees(deg, &s, &k);
        // The angle reduced to one turn exactly (fmod is exact), then through the float library.
        const double turn = std::fmod(static_cast<double>(deg), 360.0);
        float libS = 0, libC = 0;
        sincosf(static_cast<float>(turn * M_PI / 180.0), &libS, &libC);
        // Looser than the check against the double library below, because the library's float
        // argument is itself rounded: near a full turn, floats are about 4.8e-7 apart.
        EXPECT_NEAR(s, libS, 1e-6f);
        EXPECT_NEAR(k, libC, 1e-6f);
        EXPECT_NEAR(s, std::sin(turn * M_PI / 180.0), 2e-7) << "a float's rounding of the true value";
        EXPECT_NEAR(k, std::cos(turn * M_PI / 180.0), 2e-7);
    }
}

TEST(SinCosDegrees, NoNumberGivesNoNumber) {
    for (const float deg : {NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(named(deg));
        float s = 7, k = 7;
        sinCosDegrees(deg, &s, &k);
        // NaN is unequal even to itself, so an equality check could not be used here.
        EXPECT_TRUE(std::isnan(s));
        EXPECT_TRUE(std::isnan(k));
    }
}

}  // namespace
