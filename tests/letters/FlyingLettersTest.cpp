/*
 * Plays the game in which winged bubbles carry letters across the window and the player has to
 * catch the target five times. Random draws are scripted in the order the game takes them: target,
 * target's place, three letters, any redraws, flight pattern, three pictures. A test starts the
 * game with such a list or a seeded generator, lets time run, taps bubbles and checks the bubbles,
 * sounds and count. A bubble leaves the game's own list when it is caught but stays on the layer
 * while it shrinks, so the two are counted separately.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameFrameHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "sets/letters/GameFlyingLetters.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

// The texts the game asks for in other languages.
constexpr const char* kFlyingTable = R"({
  "choose_x": {"fr": "Attrape les XXXX !", "ge": "Fang die XXXX!"},
  "catch_flying_x": {"fa": "begir XXXX ra"}
})";

class FlyingLetters : public testing_support::LettersGameHarness {
protected:
    // The base set-up runs first, and the text table is then written into its assets folder.
    // Language and case are only defaults here; a test that changes them does so before start().
    void SetUp() override {
        LettersGameHarness::SetUp();
        testing_support::writeFile(assets / "vesk.j", kFlyingTable);
        useLanguage("en");
        store().setBool("isCaps", true);
    }

    // Shows the game; the draws are the target (as a draw, letter - 1), then the first wave's.
    GameFlyingLetters* start(const std::vector<uint32_t>& draws) {
        // Scripts are not cleared here, so a test that starts the game more than once clears them
        // itself. An empty list leaves the draws to the generator, which such tests seed first to
        // stay repeatable.
        Random::scriptArc4(draws);
        show(GameFlyingLetters::scene());
        game = only<GameFlyingLetters>();
        return game;
    }

    // The bubbles in play, kept alive for checks after they have left.
    std::vector<engine::RefPtr<MenuItemSpriteScale>> keepBubbles() const {
        std::vector<engine::RefPtr<MenuItemSpriteScale>> kept;
        for (MenuItemSpriteScale* bubble : game->getBubbles()) kept.emplace_back(bubble);
        return kept;
    }
    // The newest wave: the last three bubbles launched.
    std::vector<int> newestWave() const {
        // Relies on bubbles being listed in launch order. With fewer than three in play it returns
        // them all, and after a catch the last three can span two waves.
        std::vector<MenuItemSpriteScale*> bubbles = game->getBubbles();
        std::vector<int> tags;
        for (size_t i = bubbles.size() >= 3 ? bubbles.size() - 3 : 0; i < bubbles.size(); ++i)
            tags.push_back(bubbles[i]->getTag());
        return tags;
    }
    // Searches from the end, because an older wave may still be flying with its own target. Gives
    // null when no target is in play.
    MenuItemSpriteScale* newestTarget() const {
        std::vector<MenuItemSpriteScale*> bubbles = game->getBubbles();
        for (auto it = bubbles.rbegin(); it != bubbles.rend(); ++it)
            if ((*it)->getTag() == game->getTarget()) return *it;
        return nullptr;
    }
    // Bubbles still on the layer, in play or shrinking.
    size_t bubblesShown() const {
        // Counts every button on the layer except back and speaker, and so includes caught bubbles
        // that getBubbles() no longer lists.
        size_t n = 0;
        for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
            if (item != game->getBackButton() && item != game->getSpeakerButton()) ++n;
        return n;
    }
    bool played(const std::string& name) {
        const std::vector<std::string> all = effects();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    size_t playedStartingWith(const std::string& prefix) {
        size_t n = 0;
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        for (const std::string& name : effects()) n += name.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    GameFlyingLetters* game = nullptr;
};

struct WaveCase {
    const char* what;
    std::vector<uint32_t> draws;  // target, place, three letters, redraws of the other two
    std::vector<int> wave;
};

TEST_F(FlyingLetters, EveryWaveHoldsTheTargetAndTwoOthers) {
    // Letters are draw + 1, and the target replaces the letter at its place. {2, 0, 8, 4, 6} gives
    // target 3 and letters 9, 5, 7, so the wave is 3, 5, 7. If either of the others equals the
    // target, both are drawn again: in the third case the pair 10, 3 is dropped whole, and 12, 4
    // fits. A place of 4 wraps to 1.
    const std::vector<WaveCase> cases = {
        {"the target first", {2, 0, 8, 4, 6}, {3, 5, 7}},
        {"the target last; the two others alike", {2, 2, 0, 0, 3}, {1, 1, 3}},
        {"a drawn target is drawn again with its neighbour",
         {2, 1, 2, 7, 2, /* again */ 2, 2, /* again */ 9, 2, /* fits */ 11, 3},
         {12, 3, 4}},
        {"the place wraps at three", {25, 4, 0, 0, 0}, {1, 26, 1}},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        std::vector<uint32_t> draws = c.draws;
        // One draw for the pattern and one for each of the three pictures. With these the script
        // covers the whole wave, and the check for zero remaining draws proves that the game took
        // exactly that many.
        draws.insert(draws.end(), {1, 0, 0, 0});  // pattern and pictures
        ASSERT_NE(start(draws), nullptr);
        EXPECT_EQ(newestWave(), c.wave);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    }
}

TEST_F(FlyingLetters, ManyWavesInARowEachHoldTheTarget) {
    Random::seedArc4(20240611);
    start({});
    for (int wave = 0; wave < 30; ++wave) {
        SCOPED_TRACE(wave);
        const std::vector<int> tags = newestWave();
        ASSERT_EQ(tags.size(), 3u);
        EXPECT_EQ(std::count(tags.begin(), tags.end(), game->getTarget()), 1);
        seconds(GameFlyingLetters::kWaveSeconds);
    }
}

TEST_F(FlyingLetters, AStreamThatKeepsGivingTheTargetCannotHangTheWave) {
    std::vector<uint32_t> draws = {25, 0, 25, 25, 25};
    // Enough for 1000 redraws of the pair, every one of them the target, 26. The game then has to
    // give up, log it and fill both places with another letter, here 1.
    draws.insert(draws.end(), 2 * 1000, 25);
    start(draws);
    EXPECT_EQ(newestWave(), (std::vector<int>{26, 1, 1}));
    EXPECT_TRUE(logs().contains("GameFlyingLetters: no fitting draw"));
}

struct PatternCase {
    uint32_t draw;
    Vec2 from[3], to[3];
    // The rise of the jump above the straight line between from and to, at half time. Zero is a
    // straight flight and a negative value dips below the line.
    float height;
};

TEST_F(FlyingLetters, TheBubblesFlyTheDrawnPatternAndLeave) {
    const float w = 1152, h = 640;
    // Pattern 0 crosses from the left to the right, and 5 rises straight through the top. Patterns
    // 2 and 7 end where they began, the first leaping up from below the window and the second
    // dipping in from above, so their movement comes from the height alone.
    const std::vector<PatternCase> cases = {
        {0, {{-100, 80}, {200, -100}, {400, -100}}, {{w + 200, 500}, {w + 200, 250}, {w + 200, 0}}, 200},
        {5,
         {{w / 2 - 100, -120}, {w / 2 + 100, -220}, {w / 2 + 300, -120}},
         {{w / 2 - 100, h + 200}, {w / 2 + 100, h + 100}, {w / 2 + 300, h + 200}},
         0},
        {2,
         {{w / 2 - 100, -120}, {w / 2 + 100, -220}, {w / 2 + 300, -120}},
         {{w / 2 - 100, -120}, {w / 2 + 100, -220}, {w / 2 + 300, -120}},
         480},
        {7,
         {{w / 2 - 100, h + 120}, {w / 2 + 100, h + 220}, {w / 2 + 300, h + 120}},
         {{w / 2 - 100, h + 120}, {w / 2 + 100, h + 220}, {w / 2 + 300, h + 120}},
         -480},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.draw);
        Random::clearScripts();
        start({0, 0, 5, 6, 7, c.draw, 0, 1, 2});
        // The references keep the bubbles alive after they leave the layer, so that their final
        // position and missing parent can still be read.
        const std::vector<engine::RefPtr<MenuItemSpriteScale>> wave = keepBubbles();
        ASSERT_EQ(wave.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(wave[i]->getParent()->getZOrder(), GameFlyingLetters::kBubbleZ);
            EXPECT_EQ(wave[i]->getParent()->getParent(), game);
        }
        // Half way the jump is at its top: half way along, the whole height up.
        seconds(GameFlyingLetters::kFlightSeconds / 2);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // For the first bubble of pattern 0 this is x (-100 + 1352) / 2 = 626 and y (80 + 500)
            // / 2 + 200 = 490. The tolerance of 6 allows for the time falling between two frames.
            const Vec2 mid = (c.from[i] + c.to[i]) / 2 + Vec2(0, c.height);
            EXPECT_NEAR(wave[i]->getPositionX(), mid.x, 6);
            EXPECT_NEAR(wave[i]->getPositionY(), mid.y, 6);
        }
        seconds(GameFlyingLetters::kFlightSeconds / 2 + 0.05);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(wave[i]->getPosition(), c.to[i]);
            EXPECT_EQ(wave[i]->getParent(), nullptr);
        }
        EXPECT_EQ(game->getBubbles().size(), 3u);  // only the second wave flies
    }
}

TEST_F(FlyingLetters, ABubbleShowsItsPictureWingsAndLetterInTheCase) {
    addFrame("wing-1.png");
    addFrame("wing-2.png");
    for (bool caps : {true, false}) {
        SCOPED_TRACE(caps);
        store().setBool("isCaps", caps);
        Random::clearScripts();
        // Target 4 goes to place 1, so the letters 1, 6, 7 become 1, 4, 7. The pattern is 1. The
        // picture draws 6, 7 and 15 wrap at eight and count from one, giving pictures 7, 8 and 8.
        start({3, 1, 0, 5, 6, 1, 6, 7, 15});
        std::vector<MenuItemSpriteScale*> wave = game->getBubbles();
        ASSERT_EQ(wave.size(), 3u);
        const std::vector<std::string> pictures = {"Vesk_wci-7.png", "Vesk_wci-8.png", "Vesk_wci-8.png"};
        const std::vector<int> letters = {1, 4, 7};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(wave[i]->getTag(), letters[i]);
            EXPECT_EQ(textureOf(wave[i]->getNormalImage()), pictures[i]);
            EXPECT_EQ(textureOf(wave[i]->getSelectedImage()), pictures[i]);
            std::vector<engine::Sprite*> parts;
            for (engine::Node* child : wave[i]->getChildren())
                if (child != wave[i]->getNormalImage() && child != wave[i]->getSelectedImage())
                    parts.push_back(dynamic_cast<engine::Sprite*>(child));
            ASSERT_EQ(parts.size(), 2u);
            engine::Sprite* wings = parts[0]->getZOrder() < 0 ? parts[0] : parts[1];
            engine::Sprite* letter = wings == parts[0] ? parts[1] : parts[0];
            EXPECT_EQ(wings->getZOrder(), -1);
            EXPECT_EQ(wings->numberOfRunningActions(), 1u);
            EXPECT_EQ(wings->getPosition(), Vec2(32, 32));
            EXPECT_EQ(textureOf(letter), (caps ? "Vesk_lsc-" : "Vesk_lsl-") + std::to_string(letters[i]) + ".png");
            EXPECT_EQ(letter->getPosition(), Vec2(32, 32));
        }
        // The wings flap between their two frames.
        engine::Sprite* wings = nullptr;
        for (engine::Node* child : wave[0]->getChildren())
            if (child->getZOrder() < 0) wings = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(wings, nullptr);
        seconds(0.25);
        EXPECT_EQ(wings->getSpriteFrame(), frameNamed("wing-2.png"));
    }
}

TEST_F(FlyingLetters, ATapOnTheTargetCatchesItAndAWrongOneFliesOn) {
    // Target C; the wave rises straight up: C, E, G.
    start({2, 0, 8, 4, 6, 1, 0, 0, 0});
    seconds(2);
    audio().clearRecord();
    const std::vector<engine::RefPtr<MenuItemSpriteScale>> wave = keepBubbles();
    ASSERT_EQ(wave.size(), 3u);

    tapItem(wave[1].get());
    EXPECT_EQ(effects().front(), "5s.mp3");
    EXPECT_EQ(playedStartingWith("wrong_"), 1u);
    EXPECT_EQ(game->getCaught(), 0);
    EXPECT_EQ(game->getBubbles().size(), 3u);
    // The one action left is the flight, so a wrong tap neither stops the bubble nor starts a
    // shrink.
    EXPECT_EQ(wave[1]->numberOfRunningActions(), 1u);

    audio().clearRecord();
    tapItem(wave[0].get());
    const std::vector<std::string> caught = effects();
    ASSERT_GE(caught.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(caught.begin(), caught.begin() + 3),
              (std::vector<std::string>{"3s.mp3", "magic.mp3", "cardflip.mp3"}));
    EXPECT_EQ(playedStartingWith("correct_"), 1u);
    EXPECT_EQ(game->getCaught(), 1);
    EXPECT_EQ(game->getBubbles().size(), 2u);
    EXPECT_TRUE(logs().contains("big_explosion.plist"));

    // Already leaving: a second tap does nothing.
    audio().clearRecord();
    // Called directly, since the caught bubble is still on the layer but out of play. Neither the
    // count nor the sounds may react again.
    game->tappedLetter(wave[0].get());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(game->getCaught(), 1);

    seconds(GameFlyingLetters::kShrinkSeconds + 0.05);
    EXPECT_FLOAT_EQ(wave[0]->getScale(), 0);
    EXPECT_EQ(wave[0]->getParent(), nullptr);
    EXPECT_EQ(bubblesShown(), 2u);
}

TEST_F(FlyingLetters, TheFifthCatchClearsEveryBubbleAndTheCatFliesOff) {
    Random::seedArc4(77);
    start({});
    for (int catch_ = 1; catch_ <= 4; ++catch_) {
        SCOPED_TRACE(catch_);
        // A wave holds a single target, so after each catch the loop waits for the next wave to
        // bring another.
        MenuItemSpriteScale* target = newestTarget();
        ASSERT_NE(target, nullptr);
        game->tappedLetter(target);
        EXPECT_EQ(game->getCaught(), catch_);
        EXPECT_FALSE(game->getCat()->isAllDone());
        seconds(GameFlyingLetters::kWaveSeconds);
    }
    // Two waves fly now: the one before and the newest.
    seconds(1);
    const size_t flying = game->getBubbles().size();
    // The previous wave has lost its target and still has two bubbles, and the newest adds three.
    EXPECT_GE(flying, 5u);
    // Copied before the catch because the game's list is empty after it, while the bubbles
    // themselves are still shrinking on the layer.
    std::vector<MenuItemSpriteScale*> all = game->getBubbles();

    game->tappedLetter(newestTarget());
    EXPECT_EQ(game->getCaught(), GameFlyingLetters::kNeeded);
    EXPECT_TRUE(game->getBubbles().empty());
    EXPECT_TRUE(game->getCat()->isAllDone());
    // A single action means that the shrink has replaced the flight instead of running beside it.
    for (MenuItemSpriteScale* bubble : all) EXPECT_EQ(bubble->numberOfRunningActions(), 1u);
    seconds(GameFlyingLetters::kShrinkSeconds + 0.05);
    EXPECT_EQ(bubblesShown(), 0u);

    // No wave comes any more, and the chain's next game 5 s after the catch.
    seconds(GameFlyingLetters::kNextGameDelay - 0.4);
    EXPECT_EQ(bubblesShown(), 0u);
    EXPECT_NE(runningName().rfind("game ", 0), 0u);
    seconds(0.2);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u);
}

struct QuestionCase {
    const char* language;
    const char* prompt;
    float delay;
    const char* name;
};

TEST_F(FlyingLetters, TheQuestionNamesTheLetterAfterTheLanguagesDelay) {
    const std::vector<QuestionCase> cases = {
        {"en", "catchflying.mp3", 1.85f, "8p.mp3"}, {"fr", "fr_choose.mp3", 0.964f, "8e.mp3"},
        {"sc", "sc_choose.mp3", 1.055f, "8e.mp3"},  {"fa", "fa_catch_flying_a.mp3", 0.95f, "8e.mp3"},
        {"xx", "xx_choose.mp3", 1.0f, "8e.mp3"},  // a code the table lacks waits the default
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        Random::clearScripts();
        start({7, 0, 1, 2, 3, 1, 0, 0, 0});
        // The prompt comes in the 29th frame, so the record is cleared just before it and has to
        // hold the prompt alone.
        frames(28);
        audio().clearRecord();
        frames(1);
        EXPECT_EQ(effects(), std::vector<std::string>{c.prompt});
        EXPECT_TRUE(logs().contains("THE SOUND"));
        // Turns the delay into frames at 60 per second, rounded to the nearest: 0.964 s is 57.84
        // and becomes 58, 1.055 s is 63.3 and becomes 63.
        const int wait = static_cast<int>(c.delay * 60 + 0.5f);
        // The name must be absent two frames before the computed one and present one frame after
        // it, which leaves room for rounding.
        frames(wait - 2);
        EXPECT_FALSE(played(c.name));
        frames(3);
        EXPECT_TRUE(played(c.name));

        // The speaker asks again, with the same wait.
        audio().clearRecord();
        tapItem(game->getSpeakerButton());
        EXPECT_EQ(effects(), std::vector<std::string>{c.prompt});
        frames(wait + 1);
        EXPECT_TRUE(played(c.name));
    }
    EXPECT_TRUE(logs().contains("WUT 8e.mp3"));
    EXPECT_TRUE(logs().contains("no delay for the language \"xx\""));
}

struct TitleCase {
    const char* language;
    bool caps;
    const char* title;
};

TEST_F(FlyingLetters, TheTitleNamesTheTarget) {
    // The target is letter 8, H, written in the stored case in place of XXXX. French takes the
    // choose_x text and fa the catch_flying_x one. The table has no English entry, yet English
    // still has to get its full sentence.
    const std::vector<TitleCase> cases = {
        {"en", true, "Catch all the flying H's!"},
        {"en", false, "Catch all the flying h's!"},
        {"fr", true, "Attrape les H !"},
        {"fa", false, "begir h ra"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.caps ? " capitals" : " small"));
        useLanguage(c.language);
        store().setBool("isCaps", c.caps);
        Random::clearScripts();
        start({7, 0, 1, 2, 3, 1, 0, 0, 0});
        engine::Label* title = game->getTitleLabel();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_EQ(title->getZOrder(), 1000);
        EXPECT_EQ(title->getPosition(), Vec2(576, 595));
    }
}

}  // namespace
