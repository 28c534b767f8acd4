/*
 * Puts the cat on a test game's screen, asks it for a reaction or for its end-of-game flight, and
 * checks the sounds, the picture on its face and its place. Where the exact voice matters, the
 * random draw is scripted before the call, because the voice's number comes from it. Time passes
 * when a test runs frames of 1/60 s, so the order of call, frames and check is part of what is
 * tested.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "sets/letters/Vesk_Cat.h"
#include "GameFrameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using testing_support::FrameTestGame;

// Each animation the title menu registers, two frames of 0.1 s here.
const std::vector<std::string> kAnimations = {"cat_smile", "cat_good_not_done", "cat_wrong", "cat_good_done"};

// The animations are registered here because the title menu, which normally does it, is not shown
// in these tests.
class Cat : public testing_support::LettersGameHarness {
protected:
    void SetUp() override {
        LettersGameHarness::SetUp();
        for (const std::string& name : kAnimations) addAnimation(name, 2, 0.1f);
    }
    // Shows a new game each time, so a loop can call it once per case and start from a resting
    // cat. The record is cleared after the question has played, or its sound would be counted
    // among the cat's. The cat belongs to the shown scene, so an earlier pointer must not be used
    // after the next call.
    Vesk_Cat* showCat() {
        show(FrameTestGame::scene());
        game = only<FrameTestGame>();
        frames(40);  // past the question
        audio().clearRecord();
        return game ? game->getCat() : nullptr;
    }
    // The animation frame the face shows: "<animation> <n>", or the frame's own name.
    std::string faceShows(Vesk_Cat* cat) const {
        // Frames are compared by pointer with the cached ones, so the answer names the exact frame
        // and not a look-alike.
        engine::SpriteFrame* shown = cat->getFace()->getSpriteFrame();
        for (const std::string& name : kAnimations)
            for (int i = 1; i <= 2; ++i)
                if (shown == frameNamed(name + " " + std::to_string(i))) return name + " " + std::to_string(i);
        if (shown == frameNamed("Cat3.png")) return "Cat3.png";
        return "(other)";
    }
    // The face's position is in the cat's own space, so the result follows the cat while it flies.
    Vec2 faceInWindow(Vesk_Cat* cat) const { return cat->convertToWorldSpace(cat->getFace()->getPosition()); }
    std::vector<std::string> effects() { return audio().played(); }

    // Set again by each showCat(), null before the first.
    FrameTestGame* game = nullptr;
};

// One kind of reaction with the sounds expected in each language; an empty list means the cat
// stays silent.
struct ReactionCase {
    int kind;
    const char* animation;  // null: the face stays at rest
    std::vector<std::string> english, french;
};

// Kinds 4 and 5 move the face without a voice, and the numbers 6 and -1 do nothing at all. The
// happy_ voices have the same name in both languages, while the others take the language's prefix.
TEST_F(Cat, EachReactionPlaysItsAnimationAndVoice) {
    // The voice's number is drawn from 7: correct_ 7 % 5 + 1 in English and 7 % 3 + 1 elsewhere.
    const std::vector<ReactionCase> cases = {
        {0, "cat_good_not_done", {"correct_3.mp3"}, {"fr_correct_2.mp3"}},
        {1, "cat_good_not_done", {"correct_3.mp3"}, {"fr_correct_2.mp3"}},
        {2, "cat_wrong", {"wrong_2.mp3"}, {"fr_wrong_2.mp3"}},
        {3, "cat_good_done", {"happy_2.mp3"}, {"happy_2.mp3"}},
        {4, "cat_smile", {}, {}},
        {5, "cat_good_not_done", {}, {}},
        {6, nullptr, {}, {}},
        {-1, nullptr, {}, {}},
    };
    for (const char* language : {"en", "fr"}) {
        useLanguage(language);
        for (const ReactionCase& c : cases) {
            SCOPED_TRACE(std::string(language) + " kind " + std::to_string(c.kind));
            Vesk_Cat* cat = showCat();
            ASSERT_NE(cat, nullptr);
            // A silent kind may leave its scripted draw unused, and it must not be left over for
            // the next case.
            Random::clearScripts();
            Random::scriptArc4({7});
            cat->runAnimation(c.kind);
            // The delayed praise needs one frame to start and one more for its animation to put up
            // a frame.
            frames(2);
            EXPECT_EQ(faceShows(cat), c.animation ? std::string(c.animation) + " 1" : "Cat3.png");
            EXPECT_EQ(effects(), std::string(language) == "en" ? c.english : c.french);
        }
    }
}

// The cat comes straight from create() and no frame is run, so the face must exist from creation
// on and the voice must start within the call.
TEST_F(Cat, AReactionBeforeTheCatIsShownStillFindsItsFace) {
    Vesk_Cat* cat = Vesk_Cat::create();
    ASSERT_NE(cat->getFace(), nullptr);
    EXPECT_EQ(cat->getFace()->getParent(), cat);
    Random::scriptArc4({0});
    cat->runAnimation(Vesk_Cat::kWrong);
    EXPECT_EQ(effects(), std::vector<std::string>{"wrong_1.mp3"});
}

TEST_F(Cat, TheFaceAndItsTapAreaSitAboveTheBalloons) {
    Vesk_Cat* cat = showCat();
    const Vec2 spot(cat->getContentSize().width / 2 + 10, 120);
    EXPECT_EQ(cat->getFace()->getPosition(), spot);
    EXPECT_EQ(cat->getFace()->getSpriteFrame(), frameNamed("Cat3.png"));
    std::vector<engine::MenuItemSprite*> areas = findAll<engine::MenuItemSprite>();
    engine::MenuItemSprite* area = nullptr;
    // The game has other menu items too. The cat's own is the one whose parent, the menu, is a
    // child of the cat.
    for (engine::MenuItemSprite* item : areas)
        if (item->getParent() && item->getParent()->getParent() == cat) area = item;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getPosition(), spot);
    // Opacity 0 keeps the tap area unseen over the face; it still takes taps, as the meow test
    // shows.
    EXPECT_EQ(area->getOpacity(), 0);
}

TEST_F(Cat, TheDelayedPraiseWaitsOneFrame) {
    Vesk_Cat* cat = showCat();
    cat->runAnimation(Vesk_Cat::kRightSoon);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(cat->getFace()->numberOfRunningActions(), 0u);
    frames(1);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_EQ(cat->getFace()->numberOfRunningActions(), 1u);
}

// Draws 4 and 5 lie on both sides of the wrap for five voices: 4 % 5 + 1 = 5 and 5 % 5 + 1 = 1.
// Draws 2 and 3 do the same for three voices, and Japanese follows the rule of three: 5 % 3 + 1 =
// 3.
TEST_F(Cat, EnglishPraiseComesFromFiveVoicesOtherLanguagesFromThree) {
    struct Case {
        const char* language;
        uint32_t draw;
        const char* voice;
    };
    for (const Case& c : std::vector<Case>{{"en", 4, "correct_5.mp3"},
                                           {"en", 5, "correct_1.mp3"},
                                           {"fr", 2, "fr_correct_3.mp3"},
                                           {"fr", 3, "fr_correct_1.mp3"},
                                           {"jp", 5, "jp_correct_3.mp3"}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.draw));
        useLanguage(c.language);
        Vesk_Cat* cat = showCat();
        Random::scriptArc4({c.draw});
        cat->runAnimation(Vesk_Cat::kRight);
        EXPECT_EQ(effects(), std::vector<std::string>{c.voice});
    }
}

TEST_F(Cat, ASecondRightAnswerStartsTheAnimationOverWithANewVoice) {
    Vesk_Cat* cat = showCat();
    Random::scriptArc4({0, 1});
    cat->runAnimation(Vesk_Cat::kRight);
    frames(9);  // 0.15 s: the second frame
    ASSERT_EQ(faceShows(cat), "cat_good_not_done 2");

    // The second call stops the running animation and puts the rest picture back until the next
    // frame. A count of one action shows that the two animations do not run side by side.
    cat->runAnimation(Vesk_Cat::kRight);
    EXPECT_EQ(faceShows(cat), "Cat3.png");
    EXPECT_EQ(cat->getFace()->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(faceShows(cat), "cat_good_not_done 1");
    EXPECT_EQ(effects(), (std::vector<std::string>{"correct_1.mp3", "correct_2.mp3"}));
}

TEST_F(Cat, WithoutTheAnimationsTheFaceStaysAtRestAndStillSpeaks) {
    // Must come after SetUp, which registers the animations, and before the cat is asked to use
    // them.
    engine::AnimationCache::shared().purge();
    Vesk_Cat* cat = showCat();
    Random::scriptArc4({0});
    cat->runAnimation(Vesk_Cat::kWrong);
    frames(3);
    EXPECT_EQ(faceShows(cat), "Cat3.png");
    EXPECT_EQ(effects(), std::vector<std::string>{"wrong_1.mp3"});
}

TEST_F(Cat, SetsTheGameMusicVolumeBySwitchAndLanguage) {
    struct Case {
        bool music;
        const char* language;
        float volume;
    };
    const std::vector<Case> cases = {{true, "en", 0.7f}, {true, "fr", 0.5f}, {false, "en", 0}, {false, "ar", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.music ? " music on" : " music off"));
        store().setBool("Vesk_options_sound", c.music);
        useLanguage(c.language);
        // Starts from full volume, so a value left by the case before cannot pass for the one set
        // by this screen.
        audio().setBackgroundMusicVolume(1);
        showCat();
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.volume);
    }
}

// The two ways to end a game; flightAt is in seconds from the call to the start of the flight.
struct FlightCase {
    const char* what;
    bool praiseNow;
    double flightAt;
};

TEST_F(Cat, FliesOffAtTheEndOfAGameAndIsGoneAfterTheFlight) {
    for (const FlightCase& c : std::vector<FlightCase>{{"with praise", true, 1.0}, {"after a pause", false, 1.5}}) {
        SCOPED_TRACE(c.what);
        Vesk_Cat* cat = showCat();
        const Vec2 start = cat->getPosition();
        // With praise, draw 1 gives correct_2 (1 % 5 + 1) and draw 2 gives happy_3 (2 % 3 + 1).
        // Without it the first draw goes to the happy voice, giving happy_2.
        Random::scriptArc4({1, 2});
        if (c.praiseNow)
            cat->allDoneGoToSky();
        else
            cat->allDoneGoToSkyDelay();
        frames(1);
        EXPECT_TRUE(cat->isAllDone());
        EXPECT_EQ(effects(), c.praiseNow ? std::vector<std::string>{"correct_2.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(faceShows(cat), c.praiseNow ? "cat_good_done 1" : "Cat3.png");

        // One frame has run already, so this ends one frame before the flight and the cat must not
        // have moved yet.
        seconds(c.flightAt - 2.0 / 60);
        EXPECT_EQ(cat->getPosition(), start);
        EXPECT_FLOAT_EQ(cat->getRotation(), 0);
        frames(1);  // the flight starts
        EXPECT_EQ(effects().back(), c.praiseNow ? "happy_3.mp3" : "happy_2.mp3");
        EXPECT_FLOAT_EQ(cat->getRotation(), 5);
        frames(1);
        EXPECT_EQ(faceShows(cat), "cat_good_done 1");
        EXPECT_NEAR(cat->getRotation(), 5, 0.5);

        // The tilt jumps to 5 degrees at the start and has swung to -5 by now, while the cat is
        // already rising.
        seconds(0.9);  // the first sway is over
        EXPECT_NEAR(cat->getRotation(), -5, 0.5);
        EXPECT_GT(cat->getPositionY(), start.y);
        EXPECT_TRUE(cat->isVisible());

        // From the start of the flight, 1/60 + 0.9 + 2.7 - 2/60 is one frame short of 3.6 s: the
        // cat must still be visible here and gone after the next frame.
        seconds(2.7 - 2.0 / 60);
        EXPECT_TRUE(cat->isVisible());
        frames(1);  // 3.6 s after the start
        EXPECT_FLOAT_EQ(cat->getPositionY(), start.y + Vesk_Cat::kRise);
        EXPECT_FLOAT_EQ(cat->getRotation(), 5);
        EXPECT_FALSE(cat->isVisible());
        EXPECT_EQ(cat->getOpacity(), 0);
    }
}

TEST_F(Cat, ReactionsAreIgnoredOnceTheGameIsDone) {
    for (bool praiseNow : {true, false}) {
        SCOPED_TRACE(praiseNow);
        Vesk_Cat* cat = showCat();
        if (praiseNow)
            cat->allDoneGoToSky();
        else
            cat->allDoneGoToSkyDelay();
        frames(1);
        const std::string face = faceShows(cat);
        audio().clearRecord();
        cat->runAnimation(Vesk_Cat::kWrong);
        frames(1);
        EXPECT_TRUE(effects().empty());
        // The face may be at rest or in the praise animation, depending on the case, so the check
        // just rules out a name that begins with cat_wrong.
        EXPECT_NE(faceShows(cat).rfind("cat_wrong", 0), 0u);
    }
}

TEST_F(Cat, TheFaceMeowsWhenTappedUntilTheCatIsHidden) {
    Vesk_Cat* cat = showCat();
    tap(faceInWindow(cat));
    EXPECT_EQ(effects(), std::vector<std::string>{"meow.mp3"});

    cat->allDoneGoToSky();
    // The flight starts 1 s after the call with praise, so the cat is in the air here and the tap
    // point has to be worked out again.
    seconds(2.0);
    audio().clearRecord();
    tap(faceInWindow(cat));  // during the flight
    EXPECT_EQ(effects(), std::vector<std::string>{"meow.mp3"});

    // Now 5 s after the call, past the end of the flight at 4.6 s.
    seconds(3.0);
    ASSERT_FALSE(cat->isVisible());
    audio().clearRecord();
    tap(faceInWindow(cat));
    frames(1);
    EXPECT_TRUE(effects().empty());
}

TEST_F(Cat, TheStarTrailStreamsFromUnderTheBalloonsAsTheCatRises) {
    const std::string endless = testing_support::readFile(std::string(LG_FIXTURES) + "/engine/particles/gravity.plist");
    // The files must be in place before the flight loads them. Particles without an end keep both
    // effects alive long enough to be looked at.
    testing_support::writeFile(assets / "little_stars_inf.plist", endless);
    testing_support::writeFile(assets / "cat_stars.plist", endless);
    Vesk_Cat* cat = showCat();
    cat->allDoneGoToSkyDelay();
    seconds(1.5);
    engine::ParticleSystem* trail = cat->getTrail();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->getParent(), game);
    // The trail is a child of the game and not of the cat, so it does not move along by itself:
    // its height has to be set anew as the cat rises.
    EXPECT_EQ(trail->getZOrder(), cat->getZOrder() - 1);
    EXPECT_EQ(trail->getPositionType(), engine::ParticlePositionType::Free);
    const float x = trail->getPositionX();
    EXPECT_FLOAT_EQ(x, cat->getPositionX());
    // Four looks half a second apart, 2 s in all, stay within the 3.6 s of the flight.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        frames(30);
        EXPECT_FLOAT_EQ(trail->getPositionX(), x);
        EXPECT_FLOAT_EQ(trail->getPositionY(), cat->getPositionY() - cat->getContentSize().height / 2 + 40);
    }
    // The burst of the start rides on the cat, behind it.
    bool burst = false;
    for (engine::Node* child : cat->getChildren())
        burst = burst || (dynamic_cast<engine::ParticleSystem*>(child) && child->getZOrder() == -1);
    EXPECT_TRUE(burst);
}

TEST_F(Cat, ATrailThatEndsIsLetGo) {
    Vesk_Cat* cat = showCat();  // no trail file: the trail finishes at once
    cat->allDoneGoToSkyDelay();
    seconds(1.5);
    frames(2);
    EXPECT_EQ(cat->getTrail(), nullptr);
    // The cat flies on with no trail to move, so following the trail has to allow for null.
    frames(10);
    EXPECT_TRUE(cat->isVisible());
}

}  // namespace
