/*
 * Builds a title menu from the shared parts alone and checks what three groups of settings change
 * in it: when jingle and music play, which stored flags are written, which store page opens, the
 * mail subject, the review prompt and a label's colour. ProbeMenu puts the parts into a scene,
 * quizLike, colouringLike and numbersLike supply the settings, and the fixture shows the result.
 * Effects are read back from the store, the audio record and the fake bridge. Building a menu
 * already writes to the store, so a test sets its starting values before it makes the scene.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "shell/Language.h"
#include "shell/LinkAddresses.h"
#include "shell/TitleMenu.h"
#include "TitleMenuTestSupport.h"

namespace {

using engine::Vec2;

// A title menu with nothing of its own: the shared parts under any set's settings.
class ProbeMenu : public TitleMenu {
public:
    explicit ProbeMenu(TitleMenuSettings settings) : TitleMenu(std::move(settings)) {}

    // Builds the whole menu before it joins a scene, with finishBuilding after the last part is
    // added. The home button is made early but placed only by addSwitchAndParkedHome, which takes
    // the pointer. The caller gets a scene that is not on show yet, so a test can look at what
    // building alone does.
    static engine::Scene* scene(const TitleMenuSettings& settings) {
        auto* menu = engine::makeAutoreleased<ProbeMenu>(settings);
        menu->startParentGatePoll();
        menu->addInnerLayer(2);
        menu->makeMusicSwitch();
        MenuItemSpriteScale* home = menu->makeHomeButton();
        menu->addChild(menu->makeGrownUpRow(Vec2(600, 500)), 1000);
        menu->addSwitchAndParkedHome(home, 2);
        menu->finishBuilding();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(menu);
        return scene;
    }
};

// The one group here that turns the IS_FROM_MAIN write off. Its song is due 4.4 s after the
// jingle, and the music test waits just short of that and just past it.
TitleMenuSettings quizLike() {
    TitleMenuSettings settings;
    settings.music = {"Pemb_options_sound", "Zorpemb Lumeth Sung.mp3", "music.mp3", 4.4f, false, false, false, true};
    settings.gate = {"store_page_Pemb", "ZorPemb", true};
    settings.languageWritesFromMain = false;
    settings.languageWritesGateCode = true;
    return settings;
}

// Waits 1.8 s for its music. It leaves the coin toss unset, so a review request brings up the
// prompt without a scripted draw.
TitleMenuSettings colouringLike() {
    TitleMenuSettings settings;
    settings.music = {"Dravo_options_sound", "intro-zordravo.mp3", "zordravo.mp3", 1.8f, false, true, true, false};
    settings.gate = {"store_page_Dravo", "ZorDravo", true};
    settings.review.yesPage = "store_page_Dravo";
    settings.languageWritesGateCode = true;
    return settings;
}

// Sets neither of the language fields, so its row in the language flag test pins their defaults:
// IS_FROM_MAIN is written and which_parent_chosen is not.
TitleMenuSettings numbersLike() {
    TitleMenuSettings settings;
    settings.music = {
        "Sulo1_options_sound", "ZorSulo1-intro.mp3", "ZorSulo1-Music.mp3", 1.8f, false, false, true, false};
    settings.gate = {"store_page_Sulo", "ZorSulo 1", true};
    settings.review.tossesCoin = true;
    settings.review.yesPage = "store_page_Sulo";
    settings.moreGamesColour = engine::Color3B(204, 0, 153);
    return settings;
}

class TitleMenuShared : public testing_support::TitleMenuHarness {
protected:
    void SetUp() override {
        TitleMenuHarness::SetUp();
        // The settings hold page names, not addresses. A distinct address under each name lets a
        // test tell which set's page was opened.
        LinkAddresses::set("store_page_Pemb", "https://store.example.org/quiz");
        LinkAddresses::set("store_page_Dravo", "https://store.example.org/colours");
        LinkAddresses::set("store_page_Sulo", "https://store.example.org/numbers");
        LinkAddresses::set(LinkAddresses::kProgramStorePage, "https://store.example.org/all");
        LinkAddresses::set(LinkAddresses::kSupportEmail, "help@example.org");
    }
    void TearDown() override {
        LinkAddresses::clear();
        TitleMenuHarness::TearDown();
    }

    // Null unless exactly one ProbeMenu is found, so a caller's check for null also catches a
    // second menu left over from an earlier show.
    ProbeMenu* showProbe(const TitleMenuSettings& settings) {
        show(ProbeMenu::scene(settings));
        auto found = findAll<ProbeMenu>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Joins each call and the name it asked for with a space, which is why a stopMusic without a
    // name reads as "stopMusic " in the expected lists. Preloads are dropped because these tests
    // compare what is heard and in which order.
    std::vector<std::string> ops() {
        std::vector<std::string> out;
        for (const engine::AudioCall& call : audio().record())
            if (call.op != "preloadMusic") out.push_back(call.op + " " + call.asked);
        return out;
    }
};

TEST_F(TitleMenuShared, AMenuThatTakesTheJingleFlagWhileBuiltSetsItEvenIfNeverShown) {
    // Starting from false means the true below can only come from building the menu.
    store().setBool("didPlaySecondSong", false);
    engine::RefPtr<engine::Scene> unused(ProbeMenu::scene(quizLike()));
    EXPECT_TRUE(store().getBool("didPlaySecondSong"));
}

TEST_F(TitleMenuShared, TheQuizMusicRestartsForItsSongAndNotWhenLeft) {
    store().setBool("Pemb_options_sound", true);
    ASSERT_NE(showProbe(quizLike()), nullptr);
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic ", "playEffect Zorpemb Lumeth Sung.mp3"}));
    audio().clearRecord();
    // 4.3 s is short of the song's 4.4 s, and the next 0.15 s brings the total to 4.45 s, just
    // past it.
    seconds(4.3);
    EXPECT_TRUE(ops().empty());
    seconds(0.15);
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic ", "playMusic music.mp3"}));

    // Left before the song: nothing starts.
    store().setBool("didPlaySecondSong", false);
    // The earlier showing has set the jingle flag, so it was put back to false to start this one
    // from the same state.
    ASSERT_NE(showProbe(quizLike()), nullptr);
    seconds(2);
    audio().clearRecord();
    show(engine::Scene::create());
    // 2 s before leaving and 3 s after make 5 s, past the 4.4 s delay, so a song still pending
    // from the old menu would show up here.
    seconds(3);
    EXPECT_TRUE(audio().played("playMusic").empty());
}

TEST_F(TitleMenuShared, TheColouringJinglePlaysWhileBuiltAndItsMusicFollowsTheShow) {
    store().setBool("Dravo_options_sound", false);
    // The pointer keeps the scene alive through the 3 s in which nothing shows it.
    engine::RefPtr<engine::Scene> scene(ProbeMenu::scene(colouringLike()));
    EXPECT_EQ(audio().played(), std::vector<std::string>{"intro-zordravo.mp3"});
    // With the sound option off the jingle and the music are still played, but the music volume is
    // 0.
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    seconds(3);  // not shown yet: the music waits for the show
    EXPECT_TRUE(audio().played("playMusic").empty());

    // Turned up by hand so that the 0 after the show proves the volume is set again then, not
    // merely left over from building.
    audio().setBackgroundMusicVolume(1);
    show(scene.get());
    EXPECT_EQ(audio().played(), std::vector<std::string>{"intro-zordravo.mp3"}) << "no second jingle";
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    // The 1.8 s count from the show: nothing at 1.7 s, the music by 1.85 s.
    seconds(1.7);
    EXPECT_TRUE(audio().played("playMusic").empty());
    seconds(0.15);
    EXPECT_EQ(audio().played("playMusic"), std::vector<std::string>{"zordravo.mp3"});
}

TEST_F(TitleMenuShared, TheNewGameButtonWritesItsCodeWhereTheSetSaysSo) {
    ProbeMenu* menu = showProbe(quizLike());
    ASSERT_NE(menu, nullptr);
    seconds(1);
    tapItem(buttonShowing("Vesk_iconNew.png"));
    EXPECT_EQ(store().getInt("which_parent_chosen"), 7);
    EXPECT_EQ(menu->getPendingGateAction(), 5);
    // Action 5 is still pending from the new game button. Tapping the review button before the
    // gate is passed must lead to the set's store page, once.
    tapItem(buttonShowing("Vesk_bt_review.png"));
    bridge->passGate();
    seconds(0.25);
    EXPECT_EQ(bridge->count("openURL https://store.example.org/quiz"), 1u);
}

TEST_F(TitleMenuShared, TheMailSubjectNamesTheSetsProduct) {
    bridge->versionName = std::string("3.1");
    ASSERT_NE(showProbe(numbersLike()), nullptr);
    tapItem(buttonShowing("Vesk_bt_mail.png"));
    bridge->passGate();
    seconds(0.25);
    // The subject is the product name, the platform and the bridge's version, with spaces escaped:
    // "ZorSulo 1" becomes "ZorSulo%201".
    EXPECT_EQ(bridge->count("openURL mailto:help@example.org?subject=ZorSulo%201%20Android%203.1"), 1u);
}

TEST_F(TitleMenuShared, TheLanguageFlagWritesWhatTheSetSays) {
    struct Case {
        const char* name;
        TitleMenuSettings settings;
        bool fromMain;
        bool gateCode;
    };
    const Case cases[] = {
        {"quiz", quizLike(), false, true},
        {"colouring", colouringLike(), true, true},
        {"numbers", numbersLike(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are removed and active_game is set back for each row, since the tap of the row
        // before has written to them. A code that was not written then reads as 0.
        store().remove("IS_FROM_MAIN");
        store().remove("which_parent_chosen");
        store().setString("active_game", "Vesk");
        ASSERT_NE(showProbe(c.settings), nullptr);
        tapItem(buttonShowing("Vesk_mini_l_bt_flag1.png"));
        EXPECT_EQ(findAll<Language>().size(), 1u);
        EXPECT_EQ(store().has("IS_FROM_MAIN"), c.fromMain);
        EXPECT_EQ(store().getInt("which_parent_chosen"), c.gateCode ? 3 : 0);
        EXPECT_EQ(store().getString("active_game"), "General");
    }
}

TEST_F(TitleMenuShared, ACoinTossSkipsHalfThePromptsButAlwaysClearsTheRequest) {
    struct Toss {
        uint32_t draw;
        bool prompt;
    };
    // A draw of 4 gives no prompt and a draw of 7 gives one, yet the request is cleared both
    // times.
    for (const Toss& toss : {Toss{4, false}, Toss{7, true}}) {
        SCOPED_TRACE(toss.draw);
        store().setBool("send_to_review", true);
        // Scripted before the menu is shown, because the draw is taken by the time showProbe
        // returns.
        engine::Random::scriptArc4({toss.draw});
        ProbeMenu* menu = showProbe(numbersLike());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getReviewPopup() != nullptr, toss.prompt);
        EXPECT_FALSE(store().getBool("send_to_review"));
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    }
    // Without a request nothing is drawn.
    engine::Random::scriptArc4({7});
    // The last toss cleared the request. The 7 would have brought up a prompt, so its still being
    // there shows that no draw was made.
    ProbeMenu* menu = showProbe(numbersLike());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getReviewPopup(), nullptr);
    EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 1u);
}

TEST_F(TitleMenuShared, AYesOpensTheSetsStorePageOneAndAHalfSecondsLaterUnlessTheMenuGoes) {
    for (bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "left at once" : "stays");
        // Both flags are set again for the second pass so that it does not depend on what the
        // first Yes stored.
        store().setBool("review_is_done", false);
        store().setBool("send_to_review", true);
        ProbeMenu* menu = showProbe(colouringLike());
        ASSERT_NE(menu, nullptr);
        bridge->clearCalls();
        tapItem(buttonShowing("Vesk_review_new_yes.png"));
        // The page is due at 1.5 s: 1.4 s is too early, and 0.2 s more is past it. Leaving in
        // between must cancel the opening.
        seconds(1.4);
        EXPECT_EQ(bridge->count("openURL https://store.example.org/colours"), 0u);
        if (leaveEarly) show(engine::Scene::create());
        seconds(0.2);
        EXPECT_EQ(bridge->count("openURL https://store.example.org/colours"), leaveEarly ? 0u : 1u);
    }
}

TEST_F(TitleMenuShared, TheMoreGamesLabelTakesTheSetsColour) {
    ASSERT_NE(showProbe(numbersLike()), nullptr);
    MenuItemSpriteScale* newGame = buttonShowing("Vesk_iconNew.png");
    ASSERT_NE(newGame, nullptr);
    std::vector<engine::Label*> labels = labelsOn(newGame);
    ASSERT_EQ(labels.size(), 1u);
    engine::Label* label = labels.front();
    EXPECT_EQ(label->getString(), "More Games");
    EXPECT_EQ(label->getFontName(), "GROBOLDpro.ttf");
    EXPECT_EQ(label->getFontSize(), 45);
    EXPECT_EQ(label->getColor(), engine::Color3B(204, 0, 153));
    // The place is in the button's own coordinates: centred, 28 above the top edge. A button of
    // 100 by 80 would have its label at (50, 108).
    EXPECT_EQ(label->getPosition(), Vec2(newGame->getContentSize().width / 2, newGame->getContentSize().height + 28));
}

}  // namespace
