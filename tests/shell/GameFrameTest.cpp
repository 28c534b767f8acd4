/*
 * Puts a game that builds nothing but the frame into a set's real play scene and checks the title,
 * the speaker button, the spoken question, the touches and the step after a win. A test first
 * fills nextSetUp and, where it matters, picks the language and window, then calls showGame(),
 * which builds the scene and finds the game in it. The game reads nextSetUp in its constructor and
 * again on entering, so later changes count only for the next game.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/home/Nilka_Games.h"
#include "shell/GameFrame.h"
#include "shell/GameTouches.h"
#include "shell/MenuItemSpriteScale.h"
#include "PlayHarness.h"

namespace {

using engine::Vec2;
using Title = GameFrame::Title;
using TitleFit = GameFrame::TitleFit;

// The colouring set's texts with the title drawn above the pictures, to see that a set's
// profile reaches its games' frames.
const GameFrameProfile kColouringLike{SetId::Colouring, 3};

// A set whose games build the frame: its profile, the play layer that holds its games and its texts.
struct FrameSet {
    // The frame profile and the play profile are reached through functions, so one test body can
    // run against either set.
    const char* name;
    const GameFrameProfile& (*frame)();
    const PlayProfile& (*play)();
    SetId services;
};
const FrameSet kHome{"home", &Nilka_Games::frame, &Nilka_GameLayer::profile, SetId::Home};
const FrameSet kCooking{"cooking", &Orvi_Games::frame, &Orvi_GameLayer::profile, SetId::Cooking};
const FrameSet kFrameSets[] = {kHome, kCooking};

// What the next frame game is built with.
struct FrameSetUp {
    const FrameSet* set = &kHome;
    const GameFrameProfile* profile = &Nilka_Games::frame();
    Title title{"Pair the flip flops.", "pair_sandals", "", TitleFit::Always};
    bool touches = true;
};
// Shared because the game table makes FrameGame without arguments, which leaves no other way to
// hand it a profile or title.
FrameSetUp nextSetUp;

// A game that builds only the frame and keeps each touch it claims in design units.
class FrameGame : public GameFrame {
public:
    static FrameGame* create() { return engine::makeAutoreleased<FrameGame>(); }
    FrameGame() : GameFrame(*nextSetUp.profile, "qgame4.mp3") {}

    // The base class enters first, then touches are taken if the test wants them, and the frame is
    // added last from the title chosen at that moment.
    void onEnter() override {
        GameFrame::onEnter();
        if (nextSetUp.touches) takeTouches();
        addFrame(nextSetUp.title);
    }
    bool touchBegan(engine::Touch* touch) override {
        points.push_back(designPoint(touch));
        // Claims whatever touch arrives, so a tap that some button should have kept for itself
        // shows up as an extra point.
        return true;
    }

    using GameFrame::askInTwoParts;
    using GameFrame::finishGame;
    // Starts empty with each new game; a test that taps several times in one game clears it
    // between taps.
    std::vector<Vec2> points;
};

// XXXX stands for the third text of a Title: "Peins le XXXX, vite." with "coeur" becomes "Peins le
// coeur, vite.". The long text is there to be wider than the title may be.
constexpr const char* kTable = R"({
  "pair_sandals": {"fr": "Associe les tongs."},
  "long_title": {"fr": "Associe toutes les tongs de la meme couleur, vite et bien."},
  "paint_x": {"fr": "Peins le XXXX, vite."}
})";

class GameFrameOnPlayLayer : public testing_support::PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        // The three sets get the same table, so a key gives the same French text whichever set's
        // services look it up.
        for (const char* table : {"zornilka.j", "zororvi.j", "zordravo.j"})
            testing_support::writeFile(assets / table, kTable);
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
        // The setup outlives a single test, so it goes back to the home set and its defaults
        // before each one.
        nextSetUp = FrameSetUp{};
    }

    void speak(const char* code) {
        useLanguage(code);
        // The language is chosen first, so that the services of all three sets are set up with it
        // in force.
        for (SetId set : {SetId::Home, SetId::Cooking, SetId::Colouring}) SetServices::of(set).initUtilities();
    }

    // Changes the play layer and the frame profile together. A test that sets only
    // nextSetUp.profile keeps the home play layer and gives its game another set's frame.
    void useSet(const FrameSet& set) {
        nextSetUp.set = &set;
        nextSetUp.profile = &set.frame();
    }

    // The set's play scene holding the frame game, on the window as it is now.
    FrameGame* showGame() {
        // The set's own play profile is used with a table holding just FrameGame, under number 4,
        // to match the question sound qgame4.mp3.
        const PlayProfile& profile = testProfile(nextSetUp.set->play(), games_);
        show(profile.playScene());
        std::vector<FrameGame*> found = findAll<FrameGame>();
        // Null unless exactly one frame game is on show, so a leftover second game is noticed as
        // well as a missing one.
        return found.size() == 1 ? found.front() : nullptr;
    }

    static Vec2 onWindow(const engine::Node* node) {
        // A node's position is in its parent's space, so it is the parent that converts it to the
        // window.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

private:
    const GameTable games_{{4, &GameTable::make<FrameGame>}};
};

// The small tolerance leaves room for float rounding in the scaled positions.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

struct Window {
    const char* what;
    float width, height;
};

class GameFrameWindows : public GameFrameOnPlayLayer,
                         public ::testing::WithParamInterface<std::tuple<FrameSet, Window>> {};

TEST_P(GameFrameWindows, TitleAndSpeakerKeepToTheTopEdgeAndATouchBecomesTheDesignPointUnderIt) {
    const Window& w = std::get<1>(GetParam());
    useSet(std::get<0>(GetParam()));
    setWindow(w.width, w.height);
    FrameGame* game = showGame();
    ASSERT_NE(game, nullptr);
    // The smaller ratio fits the whole 1152 by 640 design into the window. At 2048 by 1536 the
    // ratios are 1.78 and 2.4, so 1.78 is used and the 43 unit margin becomes about 76.4 pixels.
    const float s = std::min(w.width / 1152, w.height / 640);

    engine::Label* title = game->getTitleLabel();
    ASSERT_NE(title, nullptr);
    expectNear(onWindow(title), Vec2(w.width / 2, w.height - 43 * s));
    MenuItemSpriteScale* speaker = game->getSpeakerButton();
    ASSERT_NE(speaker, nullptr);
    // The margins are measured from the window's own edges, not from the scaled design area, which
    // is smaller than the window when the shapes differ.
    expectNear(onWindow(speaker), Vec2(w.width - 43 * s, w.height - 43 * s));
    // This is the button's own scale inside the layer, so it stays the same for every window.
    EXPECT_FLOAT_EQ(speaker->getScale(), 0.7f);

    PlayLayer* layer = playLayer();
    // The bottom left corner, the middle and a point near the right edge with a fractional height;
    // these keep clear of the speaker, which would take the tap.
    for (const Vec2& window : {Vec2(0, 0), Vec2(w.width / 2, w.height / 2), Vec2(w.width - 1, 17.5f)}) {
        game->points.clear();
        tap(window);
        ASSERT_EQ(game->points.size(), 1u);
        // The layer's own conversion is the reference, so this holds wherever the layer lies and
        // however it is scaled.
        expectNear(game->points[0], layer->convertToNodeSpace(window));
    }
}

// Two sets by three windows make six runs, named like home_letterboxed. The names use letters and
// underscores because the test framework takes no spaces in them.
INSTANTIATE_TEST_SUITE_P(Windows, GameFrameWindows,
                         ::testing::Combine(::testing::ValuesIn(kFrameSets),
                                            ::testing::Values(Window{"design", 1152, 640},
                                                              Window{"letterboxed", 2048, 1536},
                                                              Window{"wide", 2400, 1080})),
                         [](const ::testing::TestParamInfo<std::tuple<FrameSet, Window>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).what;
                         });

// In English the first text is shown as it is and the table plays no part; in French the key is
// looked up and the third text filled in. The draw order comes from the frame profile: 0 for home
// and cooking, 3 for the colouring one.
TEST_F(GameFrameOnPlayLayer, TheTitleIsTheEnglishTextOrTheSetsTextInWhiteAtTheSetsDrawOrder) {
    struct Case {
        const char* language;
        const GameFrameProfile* profile;
        Title title;
        const char* shown;
        int z;
    };
    const Case cases[] = {
        {"en", &Nilka_Games::frame(), {"Pair the flip flops.", "pair_sandals", ""}, "Pair the flip flops.", 0},
        {"fr", &Nilka_Games::frame(), {"Pair the flip flops.", "pair_sandals", ""}, "Associe les tongs.", 0},
        {"fr", &Orvi_Games::frame(), {"Pair the flip flops.", "pair_sandals", ""}, "Associe les tongs.", 0},
        {"fr", &kColouringLike, {"Paint the heart.", "paint_x", "coeur"}, "Peins le coeur, vite.", 3},
        {"en", &kColouringLike, {"Paint the heart.", "paint_x", "coeur"}, "Paint the heart.", 3},
        // A text the table lacks shows nothing rather than failing.
        {"fr", &Nilka_Games::frame(), {"Pair the flip flops.", "no_such_key", ""}, "", 0},
        {"fr", &Orvi_Games::frame(), {"Pair the flip flops.", "no_such_key", ""}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.shown);
        speak(c.language);
        nextSetUp.profile = c.profile;
        nextSetUp.title = c.title;
        FrameGame* game = showGame();
        ASSERT_NE(game, nullptr);
        engine::Label* title = game->getTitleLabel();
        EXPECT_EQ(title->getString(), c.shown);
        EXPECT_EQ(title->getFontName(), "RussoOne-Regular.ttf");
        EXPECT_FLOAT_EQ(title->getFontSize(), 40);
        EXPECT_EQ(title->getColor(), engine::Color3B(255, 255, 255));
        EXPECT_EQ(title->getZOrder(), c.z);
        // These titles are narrow enough to need no fitting, so the scale stays at 1 even where
        // fitting is on.
        EXPECT_FLOAT_EQ(title->getScale(), 1);
    }
}

TEST_F(GameFrameOnPlayLayer, ATitleWiderThan830IsShrunkWhereItsGameSaysSo) {
    const std::string longEnglish = "Match every shirt with the shorts of the very same colour.";
    struct Case {
        const FrameSet* set;
        const char* language;
        Title title;
        bool shrunk;
    };
    const Case cases[] = {
        {&kHome, "fr", {longEnglish, "long_title", "", TitleFit::Always}, true},
        {&kHome, "en", {longEnglish, "long_title", "", TitleFit::Always}, true},
        {&kHome, "fr", {longEnglish, "long_title", "", TitleFit::OutsideEnglish}, true},
        {&kHome, "en", {longEnglish, "long_title", "", TitleFit::OutsideEnglish}, false},
        // Every cooking title is fitted, in every language.
        {&kCooking, "fr", {longEnglish, "long_title", ""}, true},
        {&kCooking, "en", {longEnglish, "long_title", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set->name) + " " + c.language +
                     (c.title.fit == TitleFit::Always ? " always" : " outside English"));
        speak(c.language);
        useSet(*c.set);
        nextSetUp.title = c.title;
        engine::Label* title = showGame()->getTitleLabel();
        const float width = title->getContentSize().width;
        // The content width is taken before scaling. If the text were not wider than 830 here, the
        // checks below would prove nothing about shrinking.
        ASSERT_GT(width, 830);
        if (c.shrunk) {
            EXPECT_LE(width * title->getScale(), 830);
            // Keeps the scale from being smaller than needed: for a width of 1000 it must lie
            // above 0.82 and at most at 0.83.
            EXPECT_GT(width * (title->getScale() + 0.01f), 830);
        } else {
            EXPECT_FLOAT_EQ(title->getScale(), 1);
        }
    }
}

TEST_F(GameFrameOnPlayLayer, TheQuestionSoundsWhenShownAndAtEachTapOfTheSpeaker) {
    for (const char* code : {"en", "fr"}) {
        SCOPED_TRACE(code);
        speak(code);
        // Cleared before the game is shown, because the question already sounds while the game
        // enters.
        audio().clearRecord();
        FrameGame* game = showGame();
        const std::string question = std::string(code) == "en" ? "qgame4.mp3" : "fr_qgame4.mp3";
        EXPECT_EQ(effects(), std::vector<std::string>{question});
        tapNode(game->getSpeakerButton());
        tapNode(game->getSpeakerButton());
        // One sound from showing the game and two from the taps.
        EXPECT_EQ(effects(), std::vector<std::string>(3, question));
        EXPECT_TRUE(game->points.empty()) << "the speaker's taps reached the game";
    }
}

TEST_F(GameFrameOnPlayLayer, AQuestionInTwoPartsGoesThroughTheHost) {
    speak("fr");
    FrameGame* game = showGame();
    // Removes the question that sounded on showing, so the record holds just the two parts asked
    // for below.
    audio().clearRecord();
    game->askInTwoParts(1.5f, "fr_l3.mp3");
    EXPECT_EQ(effects(), std::vector<std::string>{"fr_qgame4.mp3"});
    // The second part waits at the host until its delay is over, while the first has sounded at
    // once.
    EXPECT_EQ(playLayer()->getHost()->getPendingSound(), "fr_l3.mp3");
    seconds(1.45);
    EXPECT_EQ(effects().size(), 1u);
    seconds(0.1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"fr_qgame4.mp3", "fr_l3.mp3"}));
}

TEST_F(GameFrameOnPlayLayer, TouchesAreTakenAtTheGamesPriorityAndEndWithTheGame) {
    // Held so that the dispatcher can still be asked about this game after its scene has gone.
    engine::RefPtr<FrameGame> game(showGame());
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    EXPECT_TRUE(touches.isRegistered(game.get()));
    EXPECT_EQ(game->getTouchPriority(), GameTouches::kPriority);

    tapDesign({576, 320});
    EXPECT_EQ(game->points.size(), 1u);

    // The play layer's back button leaves for the title menu.
    tapDesign({43, 597});
    // The change of scene needs a frame before the title menu is the running scene and the game
    // has left.
    frames(1);
    EXPECT_EQ(runningName(), "Nilka title menu");
    EXPECT_FALSE(touches.isRegistered(game.get()));
}

TEST_F(GameFrameOnPlayLayer, AGameWithoutTouchesTakesNone) {
    nextSetUp.touches = false;
    engine::RefPtr<FrameGame> game(showGame());
    EXPECT_FALSE(engine::TouchDispatcher::shared().isRegistered(game.get()));
    tapDesign({576, 320});
    EXPECT_TRUE(game->points.empty());
}

TEST_F(GameFrameOnPlayLayer, AWonGameGoesOnOnce3_5sLater) {
    FrameGame* game = showGame();
    PlayLayer* layer = playLayer();
    game->finishGame();
    EXPECT_TRUE(layer->getHost()->isFinished());
    EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));
    seconds(3.45);
    // Still nothing at 3.45 s; the slide is there by 3.55 s, which places the delay between the
    // two.
    EXPECT_EQ(slide(), nullptr);
    seconds(0.1);
    EXPECT_NE(slide(), nullptr);
    // The step is no longer scheduled once it has run, so it does not repeat every 3.5 s.
    EXPECT_FALSE(layer->isScheduled(&PlayLayer::nextQuestion));
    EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 1);
}

}  // namespace
