#include <cstdint>
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/catquiz/Pemb_MainMenu.h"
#include "sets/catquiz/Pemb_Question1.h"
#include "sets/catquiz/Pemb_Question2.h"
#include "sets/catquiz/Pemb_QuestionTypes.h"
#include "sets/catquiz/Pemb_Stamps.h"
#include "shell/DrawAgain.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Random;
using engine::Vec2;

// ---- The draw ---------------------------------------------------------------------------------

struct DrawCase {
    const char* what;
    std::vector<int> on;
    int last;
    bool repeatsAllowed;
    std::vector<uint32_t> draws;  // arc4random gives type draw % 13 + 1
    int expected;
    size_t drawsLeft;
    bool logsNoneOn;
};

class QuizDraw : public testing_support::QuizHarness {};

TEST_F(QuizDraw, DrawsAmongTheTypesThatAreOnAndExist) {
    const std::vector<DrawCase> cases = {
        {"the first draw that is on", {1, 2}, -1, false, {1, 0}, 2, 1, false},
        {"a type that is off is drawn again", {2}, -1, true, {0, 14}, 2, 0, false},
        {"the last type is drawn again", {1, 2}, 2, false, {1, 14, 0}, 1, 0, false},
        {"the last type may come again when repeats are allowed", {1}, 1, true, {0}, 1, 0, false},
        {"every type can be drawn, the thirteenth too", {1, 13}, -1, false, {7, 12}, 13, 0, false},
        {"every switch off: every type counts as on", {}, -1, false, {6, 1}, 7, 1, true},
        {"every switch off, the last type is still drawn again", {}, 7, false, {6, 7}, 8, 0, true},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        switchOnly(c.on);
        logs().clear();
        Random::clearScripts();
        Random::scriptArc4(c.draws);
        EXPECT_EQ(Pemb_QuestionTypes::draw(c.last, c.repeatsAllowed), c.expected);
        EXPECT_EQ(Random::scriptedArc4Remaining(), c.drawsLeft);
        EXPECT_EQ(logs().contains("every type counts as on"), c.logsNoneOn);
    }
}

TEST_F(QuizDraw, EachOfTheThirteenTypesIsDrawnAndBuiltWhenItAloneIsOn) {
    for (int type = 1; type <= Pemb_QuestionTypes::kTypes; ++type) {
        SCOPED_TRACE(type);
        switchOnly({type});
        Random::clearScripts();
        Random::scriptArc4({static_cast<uint32_t>(type - 1)});
        EXPECT_EQ(Pemb_QuestionTypes::draw(-1, true), type);
        engine::RefPtr<Pemb_Question> question(Pemb_QuestionTypes::create(type));
        EXPECT_NE(question.get(), nullptr);
    }
}

TEST_F(QuizDraw, GivesUpDrawingAfterABoundAndTakesAFittingType) {
    // Only type 1 fits and it is the last one: no draw can fit, and the draw still ends.
    switchOnly({1});
    Random::scriptArc4(std::vector<uint32_t>(DrawAgain::kMostDraws, 0));
    EXPECT_EQ(Pemb_QuestionTypes::draw(1, false), 1);
    EXPECT_TRUE(logs().contains("no fitting draw"));

    // With two, the bound takes the one unlike the last.
    switchOnly({1, 2});
    Random::scriptArc4(std::vector<uint32_t>(DrawAgain::kMostDraws, 0));
    EXPECT_EQ(Pemb_QuestionTypes::draw(1, false), 2);
}

// ---- The series -------------------------------------------------------------------------------

class QuizSeries : public testing_support::QuizHarness {
protected:
    // Answers each question of the scene on show and gives the types asked, in order.
    std::vector<int> playSeries() {
        std::vector<int> types;
        for (int n = 1; n <= 3 && quiz(); ++n) {
            types.push_back(quiz()->getLastType());
            EXPECT_EQ(quiz()->getQuestionCount(), n);
            answerAndMoveOn();
            if (n < 3) {
                EXPECT_NE(quiz(), nullptr) << "no reward after question " << n;
            }
        }
        return types;
    }
};

TEST_F(QuizSeries, OneTypeOnGivesThatTypeEveryTime) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        switchOnly({type});
        startQuiz();
        ASSERT_NE(quiz(), nullptr);
        EXPECT_TRUE(quiz()->areRepeatsAllowed());
        EXPECT_EQ(playSeries(), std::vector<int>(3, type));
    }
}

TEST_F(QuizSeries, TwoTypesAlternateWithinASceneAndMayRepeatAcrossTheReward) {
    switchOnly({1, 2});
    // The first draw asks for type 2 (1 % 13 + 1).
    startQuiz({1});
    ASSERT_NE(quiz(), nullptr);
    EXPECT_FALSE(quiz()->areRepeatsAllowed());
    EXPECT_EQ(playSeries(), (std::vector<int>{2, 1, 2}));
    ASSERT_NE(only<Pemb_Stamps>(), nullptr) << "the reward follows the third question";

    printStamp();
    // The new scene's first draw asks for type 2 again, the type that ended the series.
    Random::scriptArc4({1});
    seconds(4.4);
    ASSERT_NE(quiz(), nullptr);
    EXPECT_EQ(quiz()->getLastType(), 2);
    EXPECT_EQ(quiz()->getQuestionCount(), 1);
    EXPECT_EQ(playSeries(), (std::vector<int>{2, 1, 2}));
}

TEST_F(QuizSeries, TheRewardOpensOnTheFourthCallAndNotBefore) {
    switchOnly({1});
    startQuiz();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(quiz(), nullptr);
        Pemb_Card* right = egg(true);
        ASSERT_NE(right, nullptr);
        tapItem(right);
        seconds(Pemb_Question::kNextQuestionDelay - 0.1);
        EXPECT_EQ(quiz()->getQuestionCount(), n) << "the next call waits 3 s";
        seconds(0.2);
    }
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_NE(only<Pemb_Stamps>(), nullptr);
}

TEST_F(QuizSeries, WithNoTypeOnTheQuizStillAsksBuiltQuestions) {
    for (const std::vector<int>& on : {std::vector<int>{}}) {
        SCOPED_TRACE(on.size());
        switchOnly(on);
        logs().clear();
        startQuiz();
        ASSERT_NE(question(), nullptr);
        EXPECT_TRUE(Pemb_QuestionTypes::exists(quiz()->getLastType()));
        EXPECT_TRUE(logs().contains("every type counts as on"));
        // Both built types count, so a type is never asked twice in a row.
        EXPECT_FALSE(quiz()->areRepeatsAllowed());
    }
}

// ---- Slide geometry ---------------------------------------------------------------------------

struct WindowCase {
    float width, height;
    float top;       // the visible top edge in design units
    float leftEdge;  // the visible left edge (-ox/s)
    float rise;      // how far above its place a later question starts
    Vec2 firstBackground;
    float laterBackgroundY;  // where a later background starts
    Vec2 slide;              // on the background
};

class QuizSlide : public testing_support::QuizHarness {};

TEST_F(QuizSlide, PlacesAndSlidesEachQuestionWithItsBackground) {
    const std::vector<WindowCase> cases = {
        // 1152x640: no margins.
        {1152, 640, 640, 0, 640, {576, 0}, 640, {230, 0}},
        // 2048x1536: s = 1.7778, 112 design units of margin above and below.
        {2048, 1536, 752, 0, 864, {576, 56 - 199.11f}, 696, {230, 56}},
        // 2400x1080: s = 1.6875, 135.11 design units of margin left and right.
        {2400, 1080, 640, -135.11f, 640, {643.56f, 0}, 640, {162.44f, 0}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.width);
        setWindow(c.width, c.height);
        switchOnly({1});
        startQuiz();
        ASSERT_NE(question(), nullptr);
        engine::Layer* inner = quiz()->getInnerLayer();
        // Held, so they can be looked at once the slide has removed them.
        engine::RefPtr<Pemb_Question> first(question());

        // The first question stands in place at once.
        EXPECT_EQ(first->getPosition(), Vec2(0, 0));
        EXPECT_TRUE(first->isFirstQuestion());
        engine::RefPtr<engine::Node> background(inner->getChildByTag(Pemb_GameScene::kBackgroundTag));
        ASSERT_NE(background.get(), nullptr);
        EXPECT_EQ(background->getZOrder(), 256);
        EXPECT_EQ(first->getZOrder(), 256);
        EXPECT_NEAR(background->getPositionX(), c.firstBackground.x, 0.05);
        EXPECT_NEAR(background->getPositionY(), c.firstBackground.y, 0.05);
        EXPECT_EQ(background->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_FLOAT_EQ(background->getScale(), Pemb_GameScene::kBackgroundScale);

        // The title bar and back button sit on the visible top edge; the slide and cat on the background.
        std::vector<engine::Sprite*> bars;
        for (engine::Node* child : first->getChildren())
            if (textureOf(child) == "Pemb_pinkbar.png") bars.push_back(static_cast<engine::Sprite*>(child));
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_FLOAT_EQ(bars[0]->getScaleX(), 2);
        EXPECT_NEAR(bars[0]->getPositionY(), c.top - bars[0]->getContentSize().height / 2, 0.05);
        MenuItemSpriteScale* back = nullptr;
        for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
            if (textureOf(item->getNormalImage()) == "Pemb_bt_Back.png") back = item;
        ASSERT_NE(back, nullptr);
        EXPECT_NEAR(back->getPositionX(), c.leftEdge + 43, 0.05);
        EXPECT_NEAR(back->getPositionY(), c.top - 43, 0.05);
        EXPECT_FLOAT_EQ(back->getScale(), 0.7f);
        EXPECT_NEAR(first->getSpeaker()->getPositionX(), 1109 - c.leftEdge, 0.05);
        EXPECT_NEAR(first->getTitle()->getPositionY(), c.top - 43, 0.05);
        engine::Node* slide = first->getCat()->getParent();
        EXPECT_EQ(slide->getParent(), background.get());
        EXPECT_EQ(slide->getZOrder(), Pemb_Question::kSlideZ);
        EXPECT_NEAR(slide->getPositionX(), c.slide.x, 0.05);
        EXPECT_NEAR(slide->getPositionY(), c.slide.y, 0.05);
        EXPECT_EQ(first->getCat()->getPosition(), Vec2(112, 483));

        // The next question starts a screen above, with its background one z step higher.
        tapItem(egg(true));
        seconds(Pemb_Question::kNextQuestionDelay - 0.1);
        while (quiz()->getQuestionCount() < 2) frames(1);
        Pemb_Question* second = question();
        ASSERT_NE(second, first.get());
        engine::Node* next = inner->getChildByTag(Pemb_GameScene::kBackgroundTag);
        EXPECT_EQ(inner->getChildByTag(Pemb_GameScene::kOldBackgroundTag), background.get());
        EXPECT_EQ(next->getZOrder(), 257);
        EXPECT_EQ(second->getZOrder(), 257);
        EXPECT_NEAR(second->getPositionY(), c.rise, 0.05);
        EXPECT_NEAR(next->getPositionX(), c.firstBackground.x, 0.05);
        EXPECT_NEAR(next->getPositionY(), c.laterBackgroundY, 0.05);
        EXPECT_FALSE(second->isFirstQuestion());

        // Half way through the 1 s slide, eased in at rate 2, a quarter of the way is done.
        seconds(0.5);
        EXPECT_NEAR(second->getPositionY(), c.rise * 0.75f, c.rise * 0.02f);
        EXPECT_NEAR(first->getPositionY(), -c.rise * 0.25f, c.rise * 0.02f);
        seconds(0.5);
        frames(1);
        EXPECT_EQ(second->getPosition(), Vec2(0, 0));
        EXPECT_NEAR(next->getPositionY(), c.laterBackgroundY - c.rise, 0.05);
        EXPECT_EQ(first->getParent(), nullptr) << "the old question goes at the end of the slide";
        EXPECT_EQ(background->getParent(), nullptr);
        EXPECT_EQ(inner->getChildByTag(Pemb_GameScene::kOldBackgroundTag), nullptr);
        EXPECT_EQ(second->getCat()->getParent()->getParent(), next);
    }
}

TEST_F(QuizSlide, LogsItsPlacing) {
    setWindow(2048, 1536);
    switchOnly({2});
    startQuiz();
    EXPECT_TRUE(logs().contains("GAME : 2"));
    // The margin over the scale, the scale, and the window against 960 by 640.
    EXPECT_TRUE(logs().contains("INNER : 11"));
    EXPECT_TRUE(logs().contains(" - 1.777778 - 2.133333 - 2.400000"));
    // The background is 700 high, 805 at its scale: less than the window's 1536.
    EXPECT_TRUE(logs().contains("USED Y"));
}

// ---- Back, music ------------------------------------------------------------------------------

class QuizBack : public testing_support::QuizHarness {
protected:
    // The back button of the question on show.
    MenuItemSpriteScale* backButton() const {
        for (engine::Node* child : question()->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child))
                for (engine::Node* item : menu->getChildren())
                    if (auto* button = dynamic_cast<MenuItemSpriteScale*>(item))
                        if (textureOf(button->getNormalImage()) == "Pemb_bt_Back.png") return button;
        return nullptr;
    }
};

TEST_F(QuizBack, LeavesAtOnceAlsoDuringASlide) {
    struct Case {
        const char* language;
        bool duringSlide;
        std::vector<std::string> sounds;
    };
    for (const Case& c :
         {Case{"en", false, {"button.wav", "Goodbye.mp3"}}, Case{"en", true, {"button.wav", "Goodbye.mp3"}},
          Case{"fr", true, {"button.wav", "fr_Goodbye.mp3"}}}) {
        SCOPED_TRACE(std::string(c.language) + (c.duringSlide ? " during a slide" : ""));
        useQuizLanguage(c.language);
        switchOnly({1});
        startQuiz();
        if (c.duringSlide) {
            tapItem(egg(true));
            seconds(Pemb_Question::kNextQuestionDelay + 0.4);
            ASSERT_EQ(quiz()->getQuestionCount(), 2);
            ASSERT_NE(quiz()->getOldQuestion()->getParent(), nullptr) << "still sliding";
        }
        MenuItemSpriteScale* back = backButton();
        ASSERT_NE(back, nullptr);
        store().setBool("didPlaySecondSong", true);  // no jingle from the title menu
        audio().clearRecord();
        tapItem(back);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_NE(only<Pemb_MainMenu>(), nullptr);
    }
}

TEST_F(QuizBack, TheMusicFollowsTheSwitch) {
    store().setBool("Pemb_options_sound", true);
    startQuiz();
    EXPECT_EQ(audio().played("playMusic"), std::vector<std::string>{"music.mp3"});
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), Pemb_GameScene::kMusicVolume);

    // Music already playing goes on; with the switch off it goes on silently.
    audio().clearRecord();
    store().setBool("Pemb_options_sound", false);
    startQuiz();
    EXPECT_TRUE(audio().played("playMusic").empty());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
}

}  // namespace
