/*
 * Tests the two dial games of the home set: in game 7 a finger turns a needle to a drawn target,
 * and in game 9 a child taps the button for the hour on a clock. The draws are scripted, so
 * target, hour and button places are known before the first touch. For the needle, fingerFor turns
 * a reading into a touch point; pressing turns the needle there, and releasing snaps and judges
 * it. The opening spin has to be waited out, except in the tests that look at the spin itself.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "kids/HomeGameHarness.h"
#include "sets/home/Nilka_Game7.h"
#include "sets/home/Nilka_Game9.h"
#include "shell/Dial.h"
#include "shell/PlayLayer.h"

namespace {

using engine::Vec2;

// The dial's centre in game 7, which touch points are measured from.
const Vec2 kDial{320, 330};

// Where a finger turns the needle to this reading: on a circle around the dial, clockwise from
// pointing right. A hair past the reading, so the whole degrees are the reading's.
Vec2 fingerFor(float reading) {
    // The sine is taken as negative because y grows upwards while readings grow clockwise. A
    // reading of 90 therefore lies straight below the dial, at about (320, 180).
    const float radians = (reading + 0.01f) / Dial::kDegreesPerRadian;
    return kDial + Vec2(150 * std::cos(radians), -150 * std::sin(radians));
}

class HomeDialGames : public testing_support::HomeGameHarness {
protected:
    // The needle game asking for the target drawn, after the opening spin.
    Nilka_Game7* showNeedle(std::vector<uint32_t> draws) {
        // A draw of k asks for 45 × (k + 1) degrees, so 0 gives 45 and 6 gives 315. The wait
        // outlasts the spin, which would otherwise still be turning the needle.
        Nilka_Game7* game = showGame<Nilka_Game7>(7, std::move(draws));
        seconds(0.6);
        return game;
    }
    // No move is needed between the two: the press alone turns the needle to the finger, and the
    // release judges it.
    void turnAndLetGo(const Vec2& finger) {
        press(1, finger);
        release(1);
    }
};

// A reading at which the finger lets go, and the multiple of 45 the needle must then rest on.
struct SnapRow {
    float released;
    int snapped;
};

class HomeNeedleSnap : public HomeDialGames, public ::testing::WithParamInterface<SnapRow> {};

// Each row releases the needle once with the target at 45, so only the row that snaps to 45 wins.
// Draw 5 would mean 270, which points up; it is refused twice, and draw 0 then gives 45.
TEST_P(HomeNeedleSnap, TheNeedleSnapsToTheNearestEighthAndOnlyTheTargetIsRight) {
    const SnapRow& row = GetParam();
    // Target 5 is drawn again: the needle is never asked to point up.
    Nilka_Game7* game = showNeedle({5, 5, 0});
    ASSERT_EQ(game->getTargetAngle(), 45);
    press(1, fingerFor(row.released));
    EXPECT_TRUE(game->isTurning());
    // Both sides are wrapped because -10 and 350 are the same direction.
    EXPECT_NEAR(Dial::wrapped(game->getNeedle()->getRotation()), Dial::wrapped(row.released), 0.1f);
    release(1);
    EXPECT_FALSE(game->isTurning());
    const bool right = row.snapped == 45;
    EXPECT_EQ(effects().front(), "pop.mp3");
    // The right answer's sparkle, then the won game's.
    EXPECT_EQ(count("magic.mp3"), right ? 2 : 0);
    EXPECT_EQ(wrongSounds(), right ? 0 : 1);
    EXPECT_EQ(game->isFinished(), right);
    // Time passes before the last check, so a needle that drifted back or went on spinning would
    // be caught.
    seconds(1);
    // A wrong release leaves the needle where it snapped.
    EXPECT_FLOAT_EQ(game->getNeedle()->getRotation(), static_cast<float>(row.snapped));
}

// The rows lie on both sides of the halfway points. 22 falls short of 22.5 and goes back to 0, and
// 23 goes on to 45; 337 falls short of 337.5 and gives 315, while 338 passes the full turn and
// ends at 0, not 360.
INSTANTIATE_TEST_SUITE_P(Table, HomeNeedleSnap,
                         ::testing::Values(SnapRow{22, 0}, SnapRow{23, 45}, SnapRow{-10, 0}, SnapRow{337, 315},
                                           SnapRow{338, 0}, SnapRow{359, 0}),
                         [](const ::testing::TestParamInfo<SnapRow>& info) {
                             // A test name may not hold a minus sign, so -10 becomes AtMinus10 and
                             // 22 becomes At22.
                             const float at = info.param.released;
                             return std::string(at < 0 ? "AtMinus" : "At") +
                                    std::to_string(static_cast<int>(std::lround(std::fabs(at))));
                         });

// Draw 2 sets the target to 135. A wrong release must leave the game open for another turn, and
// the right one must close it for good.
TEST_F(HomeDialGames, TheNeedleFollowsTheFingerAndTurnsAgainAfterAWrongRelease) {
    Nilka_Game7* game = showNeedle({2});
    ASSERT_EQ(game->getTargetAngle(), 135);
    press(1, fingerFor(10));
    // A second finger while the first turns is left to what lies below.
    press(2, fingerFor(200));
    // Only the second finger came through to the node below; the first was taken by the needle.
    EXPECT_EQ(below->touches, 1);
    release(2);
    moveTo(1, fingerFor(100));
    EXPECT_NEAR(game->getNeedle()->getRotation(), 100, 0.1f);
    release(1);
    // 100 is nearer to 90 than to 135, so the needle snaps to 90 and the answer is wrong.
    EXPECT_FLOAT_EQ(game->getNeedle()->getRotation(), 90);
    EXPECT_EQ(wrongSounds(), 1);

    turnAndLetGo(fingerFor(140));
    EXPECT_TRUE(game->isFinished());
    EXPECT_FLOAT_EQ(game->getNeedle()->getRotation(), 135);
    PlayLayer* layer = playLayer();
    EXPECT_TRUE(layer->getHost()->isFinished());
    EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));
    EXPECT_EQ(sparkles(), 1);
    // Both states of the button change, so the new picture also shows while it is pressed.
    for (engine::Node* picture : {game->getCentreButton()->getNormalImage(), game->getCentreButton()->getSelectedImage()})
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(picture), "lk-ctr-1.png"));

    // After the win every touch is left alone, wherever it lands.
    audio().clearRecord();
    const int before = below->touches;
    for (float reading : {0.0f, 135.0f, 300.0f}) turnAndLetGo(fingerFor(reading));
    // One of the three readings is the target itself, and even that touch must pass through
    // without a second win.
    EXPECT_EQ(below->touches, before + 3);
    EXPECT_FLOAT_EQ(game->getNeedle()->getRotation(), 135);
    EXPECT_TRUE(effects().empty());
}

// The spin and the finger both set the rotation, so the touch has to end the spin. If it ran on,
// the needle would leave the place the finger gave it.
TEST_F(HomeDialGames, TheFirstTouchStopsTheOpeningSpinAndTheNeedleStaysWhereItWasJudged) {
    Nilka_Game7* game = showGame<Nilka_Game7>(7, {1});
    ASSERT_EQ(game->getTargetAngle(), 90);
    seconds(0.1);
    EXPECT_GT(game->getNeedle()->getRotation(), -90) << "the needle is not spinning";
    // Straight below the centre is a reading of 90, the target.
    press(1, kDial + Vec2(0, -150));
    EXPECT_NEAR(game->getNeedle()->getRotation(), 90, 0.1f);
    // Held past the end of the spin.
    seconds(0.6);
    EXPECT_NEAR(game->getNeedle()->getRotation(), 90, 0.1f);
    release(1);
    EXPECT_TRUE(game->isFinished());
    seconds(1);
    EXPECT_FLOAT_EQ(game->getNeedle()->getRotation(), 90);
}

// One draw, shown to both ages: the angle stays 315, while the dial's face and the number beside
// it depend on the age.
TEST_F(HomeDialGames, TheDialShowsTheTargetsNumberForTheAgeAndPulsesIt) {
    struct Case {
        bool easy;
        const char* face;
        const char* number;
    };
    for (const Case& c : {Case{true, "lk-bg-1.png", "2"}, Case{false, "lk-bg.png", "20"}}) {
        SCOPED_TRACE(c.face);
        setEasy(c.easy);
        Nilka_Game7* game = showGame<Nilka_Game7>(7, {6});
        EXPECT_EQ(game->getTargetAngle(), 315);
        std::vector<engine::Sprite*> faces;
        std::vector<engine::Label*> numbers;
        for (engine::Node* child : game->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && shows(sprite, c.face)) faces.push_back(sprite);
            auto* label = dynamic_cast<engine::Label*>(child);
            // The title is a label too and must be left out, so that the number is the one label
            // remaining.
            if (label && label != game->getTitleLabel()) numbers.push_back(label);
        }
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0]->getPosition(), kDial);
        EXPECT_FLOAT_EQ(faces[0]->getScale(), 0.7f);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0]->getString(), c.number);
        EXPECT_EQ(numbers[0]->getPosition(), Vec2(832, 330));
        EXPECT_EQ(numbers[0]->getColor(), engine::Color3B(205, 0, 153));
        engine::Sprite* needle = game->getNeedle();
        // Spinning once from pointing up.
        EXPECT_GT(needle->getRotation(), -90);
        // The scene has only just appeared, so the needle has left -90 but not come far.
        EXPECT_LT(needle->getRotation(), 0);
        EXPECT_FLOAT_EQ(needle->getScale(), 0.7f);
        // The pivot is the middle of the needle's left edge, so at rotation 0 it points right from
        // the centre.
        EXPECT_EQ(needle->getAnchorPoint(), Vec2(0, 0.5f));
        seconds(0.5);
        // One pulse takes a second: up to 1.2 at the half, back to 1 at the end.
        EXPECT_NEAR(numbers[0]->getScale(), 1.2f, 0.01f);
        seconds(0.5);
        EXPECT_NEAR(numbers[0]->getScale(), 1, 0.01f);
        // One full turn from -90 ends at 270, again pointing up.
        EXPECT_FLOAT_EQ(needle->getRotation(), 270);
    }
}

// The button lies over the dial's centre. Its tap must neither start a turn nor fall through to
// the node below.
TEST_F(HomeDialGames, TheCentreButtonTakesItsTapAndDoesNothing) {
    Nilka_Game7* game = showNeedle({0});
    const float rotation = game->getNeedle()->getRotation();
    tapNode(game->getCentreButton());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(below->touches, 0);
    EXPECT_FALSE(game->isTurning());
    EXPECT_FLOAT_EQ(game->getNeedle()->getRotation(), rotation);
}

// Reads game 9's buttons, whose tags are the hours they stand for.
class HomeTimeGame : public HomeDialGames {
protected:
    // Checks on the way that each button's picture agrees with its tag, so the tags can stand for
    // what the child sees.
    static std::vector<int> hours(const Nilka_Game9* game) {
        std::vector<int> shown;
        for (engine::MenuItemSprite* button : game->getButtons()) {
            shown.push_back(button->getTag());
            EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(button->getNormalImage()),
                              "cl" + std::to_string(button->getTag()) + ".png"));
        }
        return shown;
    }
    static std::vector<float> places(const Nilka_Game9* game) {
        std::vector<float> xs;
        for (engine::MenuItemSprite* button : game->getButtons()) {
            EXPECT_FLOAT_EQ(button->getPositionY(), 90);
            xs.push_back(button->getPositionX());
        }
        return xs;
    }
};

// The right hour gets its place first and the wrong ones fill the rest in order. In the first deal
// 5 takes place 2, leaving places 0, 1 and 3 to 1, 7 and 11.
TEST_F(HomeTimeGame, OlderChildrenChooseAmongFourDifferentHoursAndYoungerAmongTwoInTheMiddle) {
    // The hour 5, right in place 2; the wrong hours 5 (again), 1, 1 (again), 7, 11.
    Nilka_Game9* game = showGame<Nilka_Game9>(9, {4, 2, 4, 0, 0, 6, 10});
    EXPECT_EQ(game->getHour(), 5);
    EXPECT_EQ(hours(game), (std::vector<int>{1, 7, 5, 11}));
    EXPECT_EQ(places(game), (std::vector<float>{366, 506, 646, 786}));

    setEasy(true);
    // The hour 11; its place drawn 0, then 3, then 1; the wrong hour 11 (again), then 3.
    game = showGame<Nilka_Game9>(9, {10, 0, 3, 1, 10, 2});
    EXPECT_EQ(game->getHour(), 11);
    EXPECT_EQ(hours(game), (std::vector<int>{11, 3}));
    // These are the two middle places of the four. The younger game still draws a place from 0 to
    // 3, and 0 and 3 are drawn again.
    EXPECT_EQ(places(game), (std::vector<float>{506, 646}));
}

// Draw 2 is the hour 3, and at 30 degrees an hour the hand stands at 90.
TEST_F(HomeTimeGame, TheHandPointsAtTheHourAndPulsesOnTheScaledClock) {
    Nilka_Game9* game = showGame<Nilka_Game9>(9, {2, 0, 0, 1, 4});
    std::vector<engine::Sprite*> hands;
    for (engine::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite) continue;
        if (shows(sprite, "cl-bg.png") || shows(sprite, "cl-ctr.png")) {
            EXPECT_EQ(sprite->getPosition(), Vec2(576, 350));
            EXPECT_FLOAT_EQ(sprite->getScale(), 0.7f);
        }
        if (shows(sprite, "cl-arm.png")) hands.push_back(sprite);
    }
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_FLOAT_EQ(hands[0]->getRotation(), 90);
    // The hand turns about a point on its lower edge, a little left of the middle.
    EXPECT_EQ(hands[0]->getAnchorPoint(), Vec2(0.45f, 0));
    seconds(0.4);
    // Half of the pulse is 0.4 s, from 0.7 to 0.8, and the other half brings it back.
    EXPECT_NEAR(hands[0]->getScale(), 0.8f, 0.01f);
    seconds(0.4);
    EXPECT_NEAR(hands[0]->getScale(), 0.7f, 0.01f);
}

TEST_F(HomeTimeGame, AWrongHourSaysItselfAndStaysAndAfterTheRightOneNoButtonDoesAnything) {
    Nilka_Game9* game = showGame<Nilka_Game9>(9, {4, 2, 4, 0, 0, 6, 10});
    const std::vector<engine::MenuItemSprite*>& buttons = game->getButtons();
    // The buttons read 1, 7, 5, 11 as in the deal above, so index 1 is a wrong hour and index 2
    // the right one.
    tapNode(buttons[1]);
    EXPECT_EQ(effects().size(), 3u);
    EXPECT_EQ(effects()[0], "pop.mp3");
    EXPECT_EQ(effects()[1], "7oclock.mp3");
    EXPECT_EQ(wrongSounds(), 1);
    EXPECT_FALSE(game->isFinished());

    audio().clearRecord();
    tapNode(buttons[2]);
    // As with the needle, one sparkle sound is for the right answer and one for the won game.
    EXPECT_EQ(effects(), (std::vector<std::string>{"pop.mp3", "5oclock.mp3", "magic.mp3", "magic.mp3"}));
    EXPECT_TRUE(game->isFinished());
    EXPECT_TRUE(playLayer()->getHost()->isFinished());
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));
    EXPECT_EQ(sparkles(), 1);

    seconds(0.2);
    audio().clearRecord();
    // The right button is tapped again as well; it must not win a second time.
    for (engine::MenuItemSprite* button : buttons) tapNode(button);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(sparkles(), 1);
}

}  // namespace
