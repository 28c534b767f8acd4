/*
 * Shows the three title menus under the fake bridge and compares what they build, play and open
 * with values written out per menu. Typically a test walks a table or the overlayMenus() list,
 * prepares the store, language or scripted draws, calls showMenu, and then reads the harness's
 * menu pointer. That order matters, because the language, the review flags and the switch state
 * are picked up while the menu is built. The loop passes of a test share one store, audio record
 * and random script, so a pass resets what it depends on.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "OverlayMenusHarness.h"
#include "engine/AnimationCache.h"
#include "engine/LayerColor.h"
#include "sets/SetCatalog.h"
#include "sets/numbers/Sulo_Settings1.h"
#include "sets/numbers/Sulo_Settings2.h"
#include "sets/party/Talo_Settings.h"
#include "shell/MainMenu.h"

namespace {

using engine::Random;
using engine::Vec2;
using testing_support::OverlayMenu;
using testing_support::overlayMenu;
using testing_support::overlayMenus;

// These sizes go to the virtual textures in SetUp, so the layout can be worked out without picture
// files. The expected position of the children is computed from kChildren and moves with it.
const engine::Size kChildren(600, 400);
const engine::Size kLogo(400, 200);
const engine::Size kNewGame(100, 100);

// What the three menus differ in where they are built.
struct Look {
    const char* menu;
    const char* logo;
    const char* jingle;
    const char* music;
    engine::Color3B panel;
    float panelUnits;  // the panel's left edge: the window's middle, 10 points, these design units
    // True where the New Game button starts to the right of its resting place and eases in, false
    // where it stands there from the first frame.
    bool newGameSlides;
};

const Look kLooks[] = {
    {"party", "logo_talo.png", "zortalo-intro.mp3", "music.mp3", {147, 97, 244}, 190, false},
    {"numbers 1", "Logo-ZorSulo1.png", "ZorSulo1-intro.mp3", "ZorSulo1-Music.mp3", {152, 222, 45}, 180, true},
    {"numbers 2", "Logo-ZorSulo2.png", "ZorSulo2-intro.mp3", "ZorSulo2-Music.mp3", {60, 196, 244}, 180, true},
};

bool near(const Vec2& a, const Vec2& b) { return a.distance(b) < 0.05f; }

class OverlayMenusBuilding : public testing_support::OverlayMenusHarness {
protected:
    // The textures must be known before a showMenu, as the menu lays itself out from their sizes.
    // The two numbers menus share the word Sulo, so their children and New Game pictures are added
    // twice under one name, with the same size.
    void SetUp() override {
        OverlayMenusHarness::SetUp();
        engine::TextureCache& textures = engine::TextureCache::shared();
        for (const Look& l : kLooks) {
            const OverlayMenu& m = overlayMenu(l.menu);
            textures.addVirtual(prefixed(m, l.logo), kLogo);
            textures.addVirtual(prefixed(m, "intro_kids.png"), kChildren);
            textures.addVirtual(prefixed(m, "iconNew.png"), kNewGame);
        }
    }
    MenuItemSpriteScale* newGameButton(const OverlayMenu& m) const { return buttonShowing(prefixed(m, "iconNew.png")); }
};

// The stops lie 0.4, 0.8 and 1.8 s after the show: the slide is under way at the first, finished
// at the second, and the music has begun by the third. A wait added in between shifts the later
// checks.
TEST_F(OverlayMenusBuilding, EachMenuShowsItsLogoPanelAndNewGameButtonAndPlaysItsJingleThenItsMusic) {
    setWindow(2400, 1080);
    // 1.6875 is 1080 / 640, the factor from design units to this window. Offsets multiplied by s
    // are design units, while bare ones such as the 10 are already in window units.
    const float s = 1.6875f, W = 2400, H = 1080;
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.menu);
        const OverlayMenu& m = overlayMenu(l.menu);
        store().setBool("didPlaySecondSong", false);
        audio().clearRecord();
        ASSERT_NE(showMenu(m), nullptr);
        EXPECT_EQ(effects(), std::vector<std::string>{l.jingle});
        // Worked through, play is (1200 - 84.375, 540 + 10) = (1115.625, 550), and the New Game
        // button rests at (1856.4375, 291.8125).
        const Vec2 play(W / 2 - 50 * s, H / 2 + 10);
        const Vec2 newGameRest = play + Vec2(439, -153) * s;
        MenuItemSpriteScale* newGame = newGameButton(m);
        ASSERT_NE(newGame, nullptr);
        // One frame of the slide, eased out, has passed.
        if (l.newGameSlides)
            EXPECT_GT(newGame->getPositionX(), newGameRest.x + 300 * s);
        else
            EXPECT_TRUE(near(newGame->getPosition(), newGameRest));
        seconds(0.4);
        EXPECT_EQ(newGame->getPositionX() > newGameRest.x + 1, l.newGameSlides);
        seconds(0.4);
        EXPECT_TRUE(near(newGame->getPosition(), newGameRest));

        EXPECT_EQ(textureOf(menu->getLogo()), prefixed(m, l.logo));
        EXPECT_NEAR(menu->getLogo()->getScale(), s, 1e-4);
        EXPECT_TRUE(near(menu->getLogo()->getBoundingBox().origin, Vec2(35, 25)));
        EXPECT_EQ(textureOf(menu->getChildren()), prefixed(m, "intro_kids.png"));
        EXPECT_TRUE(near(menu->getChildren()->getPosition(),
                         Vec2(0.175f * kChildren.width * 0.85f * s, kChildren.height * 0.85f * s / 2 + 20)));
        EXPECT_EQ(textureOf(menu->getBackground()), prefixed(m, "bg.png"));

        engine::LayerColor* panel = menu->getPanel();
        EXPECT_EQ(panel->getColor(), l.panel);
        EXPECT_EQ(panel->getOpacity(), 255);
        // The left edge is 1210 + 190 * 1.6875 = 1530.625 for the party and 1210 + 180 * 1.6875 =
        // 1513.75 for the numbers menus.
        EXPECT_TRUE(near(panel->getPosition(), Vec2(W / 2 + 10 + l.panelUnits * s, -2000)));

        // The switch alone in the top-left corner, and no way to the hub.
        EXPECT_EQ(menu->getMusicSwitch()->getParent()->getChildren().size(), 1u);
        for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
            EXPECT_EQ(textureOf(item->getNormalImage()).find("bt_Home"), std::string::npos);

        // Nothing at 0.8 s and the menu's track at 1.8 s together pin the start of the music
        // between the two.
        EXPECT_TRUE(audio().played("playMusic").empty());
        seconds(1.0);  // 1.8 s after the menu was shown
        EXPECT_EQ(audio().played("playMusic"), std::vector<std::string>{l.music});
    }
}

TEST_F(OverlayMenusBuilding, BuildingLoadsTheChildrensSheetAndTheRewardsWings) {
    for (const OverlayMenu& m : overlayMenus()) {
        SCOPED_TRACE(m.name);
        knowOnlyTheWingFrames();
        logs().clear();
        ASSERT_NE(showMenu(m), nullptr);
        EXPECT_EQ(logs().count("SpriteFrameCache: cannot read sheet 'boygirl.plist'"), 1u);
        // The shorter text matches a failure for whichever sheet, so one hit here and one above
        // mean that no other sheet failed to load.
        EXPECT_EQ(logs().count("SpriteFrameCache: cannot read sheet"), 1u);
        ASSERT_TRUE(engine::AnimationCache::shared().hasAnimation("wings"));
        EXPECT_FLOAT_EQ(engine::AnimationCache::shared().getAnimation("wings")->getDelayPerUnit(), 0.2f);
    }
}

// The numbers menus take one draw and show the prompt when it is odd: 3 and 7 show it, 2 and 4 do
// not. They take the draw even when the review is done, as the last case shows by leaving none.
// The party draws nothing, so its scripted number is still there afterwards.
TEST_F(OverlayMenusBuilding, OnlyTheNumbersMenusTossACoinBeforeTheReviewPrompt) {
    struct Case {
        const char* menu;
        bool reviewDone;
        std::vector<uint32_t> draws;
        bool shown;
        size_t drawsLeft;
    };
    const Case cases[] = {
        {"party", false, {2}, true, 1},
        {"party", false, {3}, true, 1},
        {"party", true, {3}, false, 1},
        {"numbers 1", false, {2}, false, 0},
        {"numbers 1", false, {3}, true, 0},
        {"numbers 2", false, {4}, false, 0},
        {"numbers 2", false, {7}, true, 0},
        {"numbers 2", true, {7}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " drawing " + std::to_string(c.draws.front()));
        store().setBool("send_to_review", true);
        store().setBool("review_is_done", c.reviewDone);
        store().setBool("didPlaySecondSong", true);
        // The party cases leave a draw behind, which must not count among the next case's
        // remaining ones.
        Random::clearScripts();
        Random::scriptArc4(c.draws);
        audio().clearRecord();
        ASSERT_NE(showMenu(overlayMenu(c.menu)), nullptr);
        EXPECT_EQ(menu->getReviewPopup() != nullptr, c.shown);
        EXPECT_EQ(audio().played().size() == 1 && audio().played().front() == "please.mp3", c.shown);
        // The request is used up whether or not the prompt appears.
        EXPECT_FALSE(store().getBool("send_to_review"));
        EXPECT_EQ(Random::scriptedArc4Remaining(), c.drawsLeft);
    }
}

TEST_F(OverlayMenusBuilding, PlayCarriesTheCatQuizsGamesLabelOutsideEnglish) {
    struct Case {
        const char* language;
        const char* text;  // null: no label
        float size;
    };
    const Case cases[] = {{"en", nullptr, 0}, {"fr", "jeux", 24}, {"ar", "alab", 32}};
    for (const OverlayMenu& m : overlayMenus()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " in " + c.language);
            useLanguage(c.language);
            ASSERT_NE(showMenu(m), nullptr);
            expectPlayLabel(menu->getPlayButton(), c.text, c.size);
        }
    }
}

// A button gets a freshly shown menu for its tap. The 0.25 s after passGate leaves room for a poll
// of the gate, which come about 0.2 s apart.
TEST_F(OverlayMenusBuilding, TheGatedButtonsAndTheReviewOpenEachMenusOwnPages) {
    struct Case {
        const char* menu;
        const char* subject;
    };
    // The version's space is encoded with the rest of the subject.
    const Case cases[] = {{"party", "ZorTalo%20Android%202.0%20beta"},
                          {"numbers 1", "ZorSulo%201%20Android%202.0%20beta"},
                          {"numbers 2", "ZorSulo%202%20Android%202.0%20beta"}};
    bridge->versionName = std::string("2.0 beta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        const OverlayMenu& m = overlayMenu(c.menu);
        const std::string mail = std::string("openURL mailto:help@example.org?subject=") + c.subject;
        // This local hides the fixture's store(), which is why the calls below go through
        // this->store().
        const std::string store = std::string("openURL ") + m.storePage;
        bridge->clearCalls();
        for (const char* picture : {"bt_mail.png", "bt_review.png"}) {
            ASSERT_NE(showMenu(m), nullptr);
            tapItem(buttonShowing(prefixed(m, picture)));
            bridge->passGate();
            seconds(0.25);
        }
        EXPECT_EQ(bridge->count(mail), 1u);
        EXPECT_EQ(bridge->count(store), 1u);

        this->store().setBool("send_to_review", true);
        this->store().setBool("review_is_done", false);
        Random::scriptArc4({1});  // the numbers menus' coin says yes
        ASSERT_NE(showMenu(m), nullptr);
        // Cleared between the show and the tap, so the two counts below cover the prompt's own
        // button and not the gated taps above.
        bridge->clearCalls();
        tapItem(buttonShowing(prefixed(m, "review_new_yes.png")));
        seconds(1.6);
        EXPECT_EQ(bridge->count(store), 1u);
        EXPECT_EQ(bridge->count("popParentGuard"), 0u) << "the review's page needs no gate";
    }
}

// The fake bridge goes on answering that the gate is passed, since the menu cannot set it back.
// The link must open on the change to passed, not on each poll that reports it. Once the answer
// has dropped to 0, another pass opens the link again without a new tap.
TEST_F(OverlayMenusBuilding, AGateThatCannotBeResetOpensThePartysLinkOncePerPass) {
    const OverlayMenu& m = overlayMenu("party");
    bridge->offersResetParentGuard = false;
    ASSERT_NE(showMenu(m), nullptr);
    const std::string opened = std::string("openURL ") + m.storePage;
    tapItem(buttonShowing(prefixed(m, "bt_review.png")));
    bridge->passGate();
    seconds(2.0);  // ten polls, each answered 1
    EXPECT_GE(bridge->count("getParentGuard"), 9u);
    EXPECT_EQ(bridge->count(opened), 1u);
    // The 0 is held for 0.25 s so that at least one poll sees it; without that the second pass
    // would look like the first one going on.
    bridge->parentGuard = std::string("0");
    seconds(0.25);
    bridge->passGate();
    seconds(0.25);
    EXPECT_EQ(bridge->count(opened), 2u) << "a new pass repeats the pending action";
}

// One node of the expected class and no title menu left show that the settings screen replaced the
// menu instead of lying over it.
TEST_F(OverlayMenusBuilding, SettingsOpensTheMenusOwnSettingsScreen) {
    struct Case {
        const char* menu;
        bool (*isSettings)(const engine::Node*);
    };
    const Case cases[] = {{"party", &testing_support::isNode<Talo_Settings>},
                          {"numbers 1", &testing_support::isNode<Sulo_Settings1>},
                          {"numbers 2", &testing_support::isNode<Sulo_Settings2>}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        ASSERT_NE(showMenu(overlayMenu(c.menu)), nullptr);
        audio().clearRecord();
        tapItem(menu->getSettingsButton());
        ASSERT_FALSE(effects().empty());
        EXPECT_EQ(effects().front(), "click.mp3");
        EXPECT_TRUE(findAll<KidsTitleMenu>().empty());
        size_t found = 0;
        for (engine::Node* node : findAll<engine::Node>()) found += c.isSettings(node);
        EXPECT_EQ(found, 1u);
    }
}

// The harness turns all three switches on first. Both numbers menus go by the word Sulo, so it is
// the switch keys that keep them apart. Showing the menus again checks that the picture follows
// the stored value.
TEST_F(OverlayMenusBuilding, EachMenusMusicSwitchIsItsOwn) {
    ASSERT_NE(showMenu(overlayMenu("numbers 1")), nullptr);
    tapItem(menu->getMusicSwitch());
    EXPECT_FALSE(store().getBool("Sulo1_options_sound"));
    EXPECT_TRUE(store().getBool("Sulo2_options_sound"));
    EXPECT_TRUE(store().getBool("Talo_options_sound"));
    ASSERT_NE(showMenu(overlayMenu("numbers 2")), nullptr);
    EXPECT_EQ(textureOf(menu->getMusicSwitch()->getNormalImage()), "General_bt_music_on.png");
    ASSERT_NE(showMenu(overlayMenu("numbers 1")), nullptr);
    EXPECT_EQ(textureOf(menu->getMusicSwitch()->getNormalImage()), "General_bt_music_off.png");
}

// Both numbers cards store the same asset word, so active_game cannot tell which menu opened and
// isMenu checks the class. The hub is shown anew for each card because opening one replaces it.
TEST_F(OverlayMenusBuilding, TheCatalogueRegistersTheThreeMenusForTheHubsCards) {
    SetCatalog::registerAll();
    struct Card {
        const char* menu;
        void (MainMenu::*open)(engine::Ref*);
        const char* assetWord;
    };
    for (const Card& card : {Card{"party", &MainMenu::menuTalo, "Talo"}, Card{"numbers 1", &MainMenu::menuSulo1, "Sulo"},
                             Card{"numbers 2", &MainMenu::menuSulo2, "Sulo"}}) {
        SCOPED_TRACE(card.menu);
        show(MainMenu::scene());
        std::vector<MainMenu*> hub = findAll<MainMenu>();
        ASSERT_EQ(hub.size(), 1u);
        (hub.front()->*card.open)(nullptr);
        frames(1);
        std::vector<KidsTitleMenu*> menus = findAll<KidsTitleMenu>();
        ASSERT_EQ(menus.size(), 1u);
        EXPECT_TRUE(overlayMenu(card.menu).isMenu(menus.front()));
        EXPECT_EQ(store().getString("active_game"), card.assetWord);
    }
}

}  // namespace
