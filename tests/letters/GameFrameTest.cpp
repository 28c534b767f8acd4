/*
 * Checks the frame around a letters game: its layout in design units, the delayed question, the
 * title's text and size, and what happens on leaving or winning. Tests that vary the window or the
 * language do so before they build a game, so that the frame is laid out under those conditions.
 * The game is then found again in the running scene, and its parts are compared with numbers
 * derived from the visible size. Where timing matters, the test steps frames by hand.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"
#include "GameFrameHarness.h"

namespace {

using engine::Vec2;
using testing_support::FrameTestGame;

class GameFrame : public testing_support::LettersGameHarness {
protected:
    // Gives null unless the scene holds exactly one FrameTestGame. The pointer is good only while
    // that scene runs, so call this again after a scene change or a new window.
    FrameTestGame* showGame() {
        show(FrameTestGame::scene());
        return only<FrameTestGame>();
    }
    // Returns the first sprite found with that texture, or null when there is none.
    engine::Sprite* spriteOf(const std::string& texture) const {
        for (engine::Sprite* s : findAll<engine::Sprite>())
            if (textureOf(s) == texture) return s;
        return nullptr;
    }
};

struct WindowCase {
    float width, height;
    float scale;
    float w, h;  // the window in design units
};

TEST_F(GameFrame, KeepsToTheWindowEdgesOnEveryWindowShape) {
    // The expected scale is the smaller of width / 1152 and height / 640. For 2048 by 1536 these
    // are 1.78 and 2.4, so the width decides and the layer is 1536 / 1.78 = 864 units high. For
    // 2400 by 1080 the height decides with 1.6875, which leaves about 1422 units of width.
    const std::vector<WindowCase> cases = {
        {1152, 640, 1, 1152, 640},
        {1366, 640, 1, 1366, 640},
        {2048, 1536, 2048.0f / 1152, 1152, 864},
        {2400, 1080, 1.6875f, 2400 / 1.6875f, 640},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        setWindow(c.width, c.height);
        FrameTestGame* game = showGame();
        ASSERT_NE(game, nullptr);
        EXPECT_NEAR(game->getScale(), c.scale, 1e-4);
        EXPECT_EQ(game->getPosition(), Vec2(0, 0));
        EXPECT_NEAR(game->visibleSize().width, c.w, 0.01);
        EXPECT_NEAR(game->visibleSize().height, c.h, 0.01);

        engine::Sprite* background = spriteOf("Vesk_bg.png");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(background->getPosition(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(background->getScale(), 1.4f);
        EXPECT_EQ(background->getZOrder(), -1);

        engine::Sprite* bar = game->getTitleBar();
        EXPECT_NEAR(bar->getPositionX(), c.w / 2, 0.01);
        EXPECT_NEAR(bar->getPositionY(), c.h - 40, 0.01);
        EXPECT_FLOAT_EQ(bar->getScaleX(), 2);
        EXPECT_FLOAT_EQ(bar->getScaleY(), 1);
        // Drawing order from back to front: background -1, cat 255, bar 999, then buttons and
        // title at 1000, so the bar never covers them.
        EXPECT_EQ(bar->getZOrder(), 999);

        MenuItemSpriteScale* back = game->getBackButton();
        MenuItemSpriteScale* speaker = game->getSpeakerButton();
        EXPECT_NEAR(back->getPositionX(), 45, 0.01);
        EXPECT_NEAR(back->getPositionY(), c.h - 40, 0.01);
        EXPECT_NEAR(speaker->getPositionX(), c.w - 45, 0.01);
        EXPECT_NEAR(speaker->getPositionY(), c.h - 40, 0.01);
        EXPECT_FLOAT_EQ(back->getScaleBase(), 0.7f);
        EXPECT_FLOAT_EQ(speaker->getScaleBase(), 0.7f);
        EXPECT_EQ(back->getParent(), speaker->getParent());
        EXPECT_EQ(back->getParent()->getPosition(), Vec2(0, 0));
        EXPECT_EQ(back->getParent()->getZOrder(), 1000);

        engine::Label* title = game->getTitleLabel();
        EXPECT_NEAR(title->getPositionX(), c.w / 2, 0.01);
        EXPECT_NEAR(title->getPositionY(), c.h - 45, 0.01);
        EXPECT_EQ(title->getZOrder(), 1000);
        EXPECT_EQ(title->getFontName(), "GROBOLDpro.ttf");
        EXPECT_FLOAT_EQ(title->getFontSize(), 40);
        EXPECT_EQ(title->getColor(), engine::Color3B(255, 255, 255));

        Vesk_Cat* cat = game->getCat();
        EXPECT_EQ(cat->getParent(), game);
        EXPECT_EQ(cat->getZOrder(), FrameTestGame::kCatZ);
        EXPECT_NEAR(cat->getPositionX(), 120, 0.01);
        EXPECT_NEAR(cat->getPositionY(), c.h / 2 - 30, 0.01);
    }
}

TEST_F(GameFrame, TheSpeakerButtonSitsAtTheRightOfAWideWindow) {
    setWindow(1366, 640);
    FrameTestGame* game = showGame();
    // 1366 - 45 = 1321 for the button and 1366 / 2 = 683 for the title, both at scale 1.
    EXPECT_FLOAT_EQ(game->getSpeakerButton()->getPositionX(), 1321);
    EXPECT_FLOAT_EQ(game->getTitleLabel()->getPositionX(), 683);
}

TEST_F(GameFrame, AsksTheQuestionHalfASecondAfterItIsShownAndAgainFromTheSpeaker) {
    FrameTestGame* game = showGame();
    frames(28);
    EXPECT_EQ(game->questions, 0);
    frames(1);
    EXPECT_EQ(game->questions, 1);
    // The question comes once on the 29th frame; a repeating timer would raise the count during
    // this longer wait.
    frames(120);
    EXPECT_EQ(game->questions, 1);

    tapItem(game->getSpeakerButton());
    EXPECT_EQ(game->questions, 2);
}

struct TitleCase {
    const char* language;
    const char* text;
    bool shrunk;
};

TEST_F(GameFrame, TheTitleFollowsTheLanguageAndShrinksToFit) {
    const std::vector<TitleCase> cases = {
        {"en", FrameTestGame::kEnglishTitle, false},
        {"fr", "Trouve le cadre", false},
        {"ge", "Findest du den Rahmen unter allen diesen vielen bunten Bildern hier?", true},
        {"ko", "", false},  // the table has no Korean text: an empty title, left as it is
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        FrameTestGame* game = showGame();
        engine::Label* title = game->getTitleLabel();
        EXPECT_EQ(title->getString(), c.text);
        const float width = title->getContentSize().width;
        if (c.shrunk) {
            EXPECT_LE(width * title->getScale(), LettersGameFrame::kTitleWidth);
            // The scale may not be smaller than needed: about one hundredth more, with a little
            // slack for rounding, must already be too wide.
            EXPECT_GT(width * (title->getScale() + 0.0101f), LettersGameFrame::kTitleWidth);
        } else {
            EXPECT_FLOAT_EQ(title->getScale(), 1);
        }
    }
}

TEST_F(GameFrame, ALongEnglishTitleShrinksToo) {
    class LongTitleGame : public FrameTestGame {
    public:
        // Only the title is added here, since FrameTestGame::create and its addFrame are bypassed.
        // The bar, buttons and cat must not be asked for in this game.
        LongTitleGame() { addTitle(std::string(60, 'A'), "unused"); }
    };
    show(FrameTestGame::sceneWith(engine::makeAutoreleased<LongTitleGame>()));
    engine::Label* title = only<LongTitleGame>()->getTitleLabel();
    EXPECT_LT(title->getScale(), 1);
    EXPECT_LE(title->getContentSize().width * title->getScale(), LettersGameFrame::kTitleWidth);
}

TEST_F(GameFrame, BackLeavesForTheTitleMenuAndAWonGameGoesOn) {
    FrameTestGame* game = showGame();
    tapItem(game->getBackButton());
    EXPECT_EQ(runningName(), kTitleMenuName);
    EXPECT_EQ(audio().played().back(), "Goodbye.mp3");

    game = showGame();
    store().setInt("nbGoodInRow", 1);
    game->winGame(0);
    frames(1);
    // rfind with position 0 can match only at the start, so this accepts whichever numbered game
    // the chain picks.
    EXPECT_EQ(runningName().rfind("game ", 0), 0u) << runningName();
    EXPECT_EQ(store().getInt("nbGoodInRow"), 2);
}

}  // namespace
