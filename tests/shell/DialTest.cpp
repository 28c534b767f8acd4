/*
 * Checks the arithmetic behind a hand that is turned by a finger. towards() turns the finger's
 * place around a centre into a rotation, wrapped() brings any rotation into the range from 0 up to
 * but not including 360, and snappedTo45() gives the nearest of eight marks. The tables try each
 * step alone, and the last two tests run the steps together as a released hand would.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "shell/Dial.h"

namespace {

using engine::Vec2;

struct SnapRow {
    float released;
    int snapped;
};

class ShellDialSnap : public ::testing::TestWithParam<SnapRow> {};

TEST_P(ShellDialSnap, ARotationSnapsToTheNearestEighthOfATurn) {
    EXPECT_EQ(Dial::snappedTo45(GetParam().released), GetParam().snapped) << GetParam().released;
}

// The rows fit a comparison in whole degrees: 22.9 counts as 22 and goes down to 0, while 23 is
// past the half step of 22.5 and goes up to 45. The same holds at 67.9 and 68. From 338 on the
// nearest mark is 360, which is given as 0, and -30 is first taken as 330, whose nearest mark is
// 315.
INSTANTIATE_TEST_SUITE_P(Table, ShellDialSnap,
                         ::testing::Values(SnapRow{0, 0}, SnapRow{22.9f, 0}, SnapRow{23, 45}, SnapRow{44.9f, 45},
                                           SnapRow{67.9f, 45}, SnapRow{68, 90}, SnapRow{315, 315},
                                           SnapRow{337, 315}, SnapRow{338, 0}, SnapRow{359.9f, 0}, SnapRow{360, 0},
                                           SnapRow{-10, 0}, SnapRow{-30, 315}, SnapRow{-0.00001f, 0},
                                           SnapRow{405, 45}));

// Whole turns are added or taken away until the value fits: -190 + 360 = 170 and 725 - 720 = 5.
TEST(ShellDial, WrappingBringsAnyRotationIntoOneTurn) {
    EXPECT_FLOAT_EQ(Dial::wrapped(-10), 350);
    EXPECT_FLOAT_EQ(Dial::wrapped(-190), 170);
    EXPECT_FLOAT_EQ(Dial::wrapped(725), 5);
    EXPECT_FLOAT_EQ(Dial::wrapped(360), 0);
    // Just below 0 rounds to a whole turn, which is 0 again, never 360.
    EXPECT_LT(Dial::wrapped(-0.00001f), 360);
}

// zero is the rotation for a finger straight to the right of the centre. perRadian scales the
// finger's counter-clockwise angle, and its sign sets the direction of turning. The timer with a
// finger straight up gives 90 - 90 = 0.
struct TurnRow {
    const char* what;
    float zero, perRadian;
    Vec2 finger;  // from the centre
    float rotation;
};

class ShellDialTurn : public ::testing::TestWithParam<TurnRow> {};

TEST_P(ShellDialTurn, AHandPointsAtTheFingerFromItsOwnZeroDirection) {
    const TurnRow& row = GetParam();
    const Vec2 centre(320, 330);
    const Dial dial(row.zero, row.perRadian);
    // The tolerance of 0.01 leaves room for the slightly rounded value of pi.
    EXPECT_NEAR(dial.towards(centre, centre + row.finger), row.rotation, 0.01f) << row.what;
}

// The needle turns from pointing right, the timer's arm from pointing up; the clock reads the
// finger's angle counter-clockwise. The games' 3.1416 leaves a half-turn a hair past 180.
INSTANTIATE_TEST_SUITE_P(
    Table, ShellDialTurn,
    ::testing::Values(TurnRow{"needle right", 0, -Dial::kDegreesPerRadian, {100, 0}, 0},
                      TurnRow{"needle up", 0, -Dial::kDegreesPerRadian, {0, 50}, -90},
                      TurnRow{"needle left", 0, -Dial::kDegreesPerRadian, {-80, 0}, -180},
                      TurnRow{"needle down", 0, -Dial::kDegreesPerRadian, {0, -5}, 90},
                      TurnRow{"timer up", 90, -Dial::kDegreesPerRadian, {0, 300}, 0},
                      TurnRow{"timer right", 90, -Dial::kDegreesPerRadian, {10, 0}, 90},
                      TurnRow{"timer down", 90, -Dial::kDegreesPerRadian, {0, -10}, 180},
                      TurnRow{"timer left", 90, -Dial::kDegreesPerRadian, {-10, 0}, -90},
                      TurnRow{"clock up", 0, Dial::kClockDegreesPerRadian, {0, 10}, 90},
                      TurnRow{"clock down", 0, Dial::kClockDegreesPerRadian, {0, -10}, -90}));

TEST(ShellDial, ANeedleReleasedTenDegreesAboveRightSnapsThroughThreeHundredAndFiftyToZero) {
    const Dial needle(0, -Dial::kDegreesPerRadian);
    const Vec2 centre(320, 330);
    // Ten degrees counter-clockwise from the right, in radians. The needle's rotation grows
    // clockwise, so it comes out as -10.
    const float a = 10 * 3.14159265f / 180;
    const float r = needle.towards(centre, centre + Vec2(200 * std::cos(a), 200 * std::sin(a)));
    EXPECT_NEAR(r, -10, 0.01f);
    EXPECT_NEAR(Dial::wrapped(r), 350, 0.01f);
    EXPECT_EQ(Dial::snappedTo45(r), 0);
}

TEST(ShellDial, TheTimersMarksAreReachedFromAFingerOnThem) {
    const Dial arm(90, -Dial::kDegreesPerRadian);
    const Vec2 centre(576, 250);
    // The mark of number k lies 45 × (k − 1) degrees clockwise from straight up.
    for (int k = 1; k <= 8; ++k) {
        // Measured clockwise from straight up, so sine gives x and cosine gives y. For k = 3 the
        // angle is 90 degrees, the finger lies 150 to the right, and the arm reads 90.
        const float clockwise = 45.0f * (k - 1) * 3.14159265f / 180;
        const Vec2 finger = centre + Vec2(150 * std::sin(clockwise), 150 * std::cos(clockwise));
        EXPECT_EQ(Dial::snappedTo45(arm.towards(centre, finger)), 45 * (k - 1) % 360) << k;
    }
}

}  // namespace
