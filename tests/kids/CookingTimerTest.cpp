/*
 * Checks a timer game in which a finger turns an arm and letting go snaps it to a mark. A draw b
 * asks for the number b + 2 and puts the target at 45 × (b + 1) degrees; the tests send touches,
 * then read the arm, the sounds and the finished flag. The opening spin is over after two seconds,
 * which showTimer waits out unless a test wants to see the spin. A touch the game declines is
 * counted by the node below it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "kids/CookingGamesHarness.h"
#include "sets/cooking/Orvi_Game14.h"
#include "shell/Dial.h"
#include "shell/GameHost.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/PlayLayer.h"

namespace {

using engine::Vec2;

const Vec2 kTimer{576, 250};

// Where a finger turns the arm to this reading, clockwise from pointing up; a hair past it, so
// the whole degrees are the reading's. Far from the arm, as a child may touch.
Vec2 fingerFor(float reading) {
    // Sine and cosine count counterclockwise from the right, readings clockwise from the top,
    // hence 90 minus the reading. Reading 90 becomes -0.01 degrees: 220 to the right and about
    // 0.04 below the centre.
    const float radians = (90 - reading - 0.01f) / Dial::kDegreesPerRadian;
    return kTimer + Vec2(220 * std::cos(radians), 220 * std::sin(radians));
}

class CookingTimer : public testing_support::CookingGamesHarness {
protected:
    void SetUp() override {
        CookingGamesHarness::SetUp();
        addFrame("timer.png", engine::Size(400, 400));
        addFrame("timer-arm.png", engine::Size(30, 160));
    }

    // The timer asking for number b + 2, after the opening spin.
    Orvi_Game14* showTimer(uint32_t b, bool spun = true) {
        Orvi_Game14* game = showGame<Orvi_Game14>(14, {b});
        if (game && spun) seconds(2);
        return game;
    }
    void turnAndLetGo(const Vec2& finger) {
        press(1, finger);
        release(1);
    }
};

struct SnapRow {
    const char* name;
    float released;
    int snapped;
};

class CookingTimerSnap : public CookingTimer, public ::testing::WithParamInterface<SnapRow> {};

TEST_P(CookingTimerSnap, TheArmSnapsToTheNearestMarkAndOnlyTheAskedNumberIsRight) {
    const SnapRow& row = GetParam();
    // b = 0: the number 2, at the first mark past the top.
    Orvi_Game14* game = showTimer(0);
    ASSERT_EQ(game->getTargetAngle(), 45);
    press(1, fingerFor(row.released));
    EXPECT_TRUE(game->isTurning());
    // Wrapping both sides makes -10 and 350 the same angle. After the release the rotation is
    // compared unwrapped, so a snap to the top must give 0 and not 360.
    EXPECT_NEAR(Dial::wrapped(game->getArm()->getRotation()), Dial::wrapped(row.released), 0.1f);
    release(1);
    EXPECT_FALSE(game->isTurning());
    EXPECT_FLOAT_EQ(game->getArm()->getRotation(), static_cast<float>(row.snapped));
    const bool right = row.snapped == 45;
    EXPECT_EQ(effects().front(), "pop.mp3");
    EXPECT_EQ(count("2.mp3"), right ? 1 : 0);
    EXPECT_EQ(wrongSounds(), right ? 0 : 1);
    EXPECT_EQ(game->isFinished(), right);
    EXPECT_EQ(playLayer()->getHost()->isFinished(), right);
    EXPECT_EQ(playLayer()->isScheduled(&PlayLayer::nextQuestion), right);
    EXPECT_EQ(sparkles(), right ? 1 : 0);
    seconds(1);
    // A wrong setting leaves the arm on its mark.
    EXPECT_FLOAT_EQ(game->getArm()->getRotation(), static_cast<float>(row.snapped));
}

// The marks are 45 degrees apart, and the reading counts in whole degrees. So 22.9 counts as 22
// and goes down to 0 although it is nearer to 45, while 23 goes up. Likewise 337 is 22 from 315,
// and 338 is 22 from 360, which is the top again.
INSTANTIATE_TEST_SUITE_P(Table, CookingTimerSnap,
                         ::testing::Values(SnapRow{"Below23Down", 22.9f, 0}, SnapRow{"At23Up", 23, 45},
                                           SnapRow{"At337Down", 337, 315}, SnapRow{"At338UpToTheTop", 338, 0},
                                           SnapRow{"LeftOfTheTopWrapsTo350", -10, 0}),
                         [](const ::testing::TestParamInfo<SnapRow>& info) { return std::string(info.param.name); });

TEST_F(CookingTimer, TheAskedNumberPulsesAboveTheTimerAndItsMarkIsTheTarget) {
    struct Case {
        uint32_t b;
        const char* number;
        int target;
    };
    for (const Case& c : {Case{0, "2", 45}, Case{6, "8", 315}}) {
        SCOPED_TRACE(c.number);
        Orvi_Game14* game = showTimer(c.b, false);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getTargetAngle(), c.target);
        EXPECT_EQ(game->getNumberIndex(), static_cast<int>(c.b) + 1);
        engine::Label* label = game->getNumberLabel();
        EXPECT_EQ(label->getString(), c.number);
        EXPECT_EQ(label->getPosition(), Vec2(576, 510));
        EXPECT_EQ(label->getColor(), engine::Color3B(255, 100, 0));
        engine::Sprite* arm = game->getArm();
        EXPECT_TRUE(shows(arm, "timer-arm.png"));
        EXPECT_EQ(arm->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_FLOAT_EQ(arm->getScale(), 0.8f);
        EXPECT_EQ(arm->getPosition(), kTimer);
        seconds(0.5);
        EXPECT_NEAR(label->getScale(), 1.1f, 0.01f);
        // Two whole turns after a short wait, ending on the top again.
        EXPECT_GT(arm->getRotation(), 0);
        seconds(1.5);
        // The rotation is not wrapped here, so 720 tells two whole turns from an arm that never
        // moved.
        EXPECT_NEAR(arm->getRotation(), 720, 0.01f);
        EXPECT_EQ(arm->numberOfRunningActions(), 0u);
        turnAndLetGo(fingerFor(static_cast<float>(c.target)));
        EXPECT_TRUE(game->isFinished());
        EXPECT_EQ(count(std::string(c.number) + ".mp3"), 1);
    }
}

TEST_F(CookingTimer, AFingerDuringTheOpeningSpinStopsItAndTurnsTheArm) {
    Orvi_Game14* game = showTimer(3, false);
    ASSERT_EQ(game->getTargetAngle(), 180);
    seconds(0.6);
    EXPECT_GT(game->getArm()->getRotation(), 0) << "the arm is not spinning";
    // A point straight below the centre reads 180. Holding it for 1.5 seconds more goes past the
    // end of the spin, so a spin still running would carry the arm away.
    press(1, kTimer + Vec2(0, -300));
    EXPECT_NEAR(game->getArm()->getRotation(), 180, 0.1f);
    EXPECT_EQ(game->getArm()->numberOfRunningActions(), 0u);
    // Held past the end of the spin.
    seconds(1.5);
    EXPECT_NEAR(game->getArm()->getRotation(), 180, 0.1f);
    release(1);
    EXPECT_TRUE(game->isFinished());
}

TEST_F(CookingTimer, OneFingerTurnsTheArmAndACancelIsALetGo) {
    Orvi_Game14* game = showTimer(4);
    ASSERT_EQ(game->getTargetAngle(), 225);
    press(1, fingerFor(10));
    // A second finger while the first turns is left to what lies below.
    press(2, fingerFor(200));
    EXPECT_EQ(below->touches, 1);
    release(2);
    // 100 is 10 from the mark at 90 and 35 from the one at 135, so the cancel snaps to 90, a wrong
    // setting for 225. The game stays open, and a second try from 230 wins.
    moveTo(1, fingerFor(100));
    EXPECT_NEAR(game->getArm()->getRotation(), 100, 0.1f);
    touchCancel(1);
    frames(1);
    EXPECT_FALSE(game->isTurning());
    EXPECT_FLOAT_EQ(game->getArm()->getRotation(), 90);
    EXPECT_EQ(count("pop.mp3"), 1);
    EXPECT_EQ(wrongSounds(), 1);

    press(1, fingerFor(230));
    touchCancel(1);
    frames(1);
    EXPECT_TRUE(game->isFinished());
    EXPECT_FLOAT_EQ(game->getArm()->getRotation(), 225);
}

TEST_F(CookingTimer, AfterTheRightSettingTouchesAreIgnoredAndTheNumberKeepsPulsing) {
    Orvi_Game14* game = showTimer(2);
    turnAndLetGo(fingerFor(135));
    ASSERT_TRUE(game->isFinished());
    audio().clearRecord();
    const int before = below->touches;
    // The right reading, 135, is among the three, so a game that still listened would play its
    // sounds again.
    for (float reading : {0.0f, 135.0f, 300.0f}) turnAndLetGo(fingerFor(reading));
    EXPECT_EQ(below->touches, before + 3);
    EXPECT_FLOAT_EQ(game->getArm()->getRotation(), 135);
    EXPECT_TRUE(effects().empty());
    engine::Label* label = game->getNumberLabel();
    EXPECT_EQ(label->numberOfRunningActions(), 1u);
    float smallest = label->getScale(), largest = smallest;
    // The 60 frames have to be long enough to meet both ends of the pulse, 1 and 1.1.
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        smallest = std::min(smallest, label->getScale());
        largest = std::max(largest, label->getScale());
    }
    EXPECT_NEAR(smallest, 1, 0.02f);
    EXPECT_NEAR(largest, 1.1f, 0.02f);
}

TEST_F(CookingTimer, LeavingWhileTurningGivesTheFingerUp) {
    // The test's own reference keeps the game alive once its screen is left, for the arm is read
    // again at the end.
    engine::RefPtr<Orvi_Game14> game(showTimer(1));
    ASSERT_NE(game.get(), nullptr);
    press(2, fingerFor(10));
    ASSERT_TRUE(game->isTurning());
    tapNode(playLayer()->getBackButton());
    frames(1);
    EXPECT_EQ(runningName(), "Orvi title menu");
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game.get()));
    audio().clearRecord();
    // 90 is the right answer for draw 1, so a game still following this finger would turn its arm
    // and win. The arm has to stay at 10.
    moveTo(2, fingerFor(90));
    release(2);
    EXPECT_NEAR(game->getArm()->getRotation(), 10, 0.1f);
    EXPECT_EQ(count("pop.mp3"), 0);
    EXPECT_EQ(wrongSounds(), 0);
}

}  // namespace
