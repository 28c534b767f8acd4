/*
 * Taps the buttons of the kids title menus and checks what follows in the sound record, the stored
 * values, the bridge's calls and the running scene. Most tests go through showSettled, which
 * clears the sound and bridge records once the menu is at rest, so that what they count comes from
 * their own next step. A gated button only leaves a pending action and asks for the parent gate; a
 * later poll of the bridge finds the gate passed and opens the link. Tests that follow a button
 * into another scene then search that scene for the layer they expect.
 */
#include <string>
#include <vector>

#include "KidsMenuHarness.h"
#include "sets/SetCatalog.h"
#include "shell/Language.h"
#include "shell/MainMenu.h"
#include "shell/SetRegistry.h"

namespace {

using testing_support::KidsMenu;
using testing_support::kidsMenu;
using testing_support::kidsMenus;

engine::Scene* playStandIn() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("play");
    return scene;
}

// The home menu with a stand-in for its play scene.
KidsTitleMenuProfile homeWithPlayStandIn() {
    // The real home profile is built first and only its play scene is replaced, so sounds, keys
    // and layout stay those of the home menu. MenuWith takes the function's address as a template
    // argument, so a capturing lambda could not stand here.
    KidsTitleMenuProfile profile = Nilka_MainMenu::makeProfile();
    profile.playScene = &playStandIn;
    return profile;
}
using HomeMenuWithPlay = testing_support::MenuWith<&homeWithPlayStandIn>;

class KidsTitleMenuButtons : public testing_support::KidsMenuHarness {
protected:
    // Shows the menu and waits until the new-game button has slid in.
    KidsTitleMenu* showSettled(const KidsMenu& m) {
        if (!showMenu(m)) return nullptr;
        seconds(1.0);
        // A first visit plays a jingle; left in the record it would stand beside click.mp3 in
        // effects() and break the exact comparisons.
        audio().clearRecord();
        bridge->clearCalls();
        return menu;
    }
    MenuItemSpriteScale* button(const KidsMenu& m, const char* picture) { return buttonShowing(prefixed(m, picture)); }
};

TEST_F(KidsTitleMenuButtons, EachGatedButtonOpensTheSetsPageOnceTheGateIsPassed) {
    // Two separate numberings: code is what the tap stores under which_parent_chosen, pending is
    // what the menu remembers until the gate is passed. They do not run in step, as the last
    // button has code 7 but pending action 5.
    struct Gated {
        const char* picture;
        int code;
        int pending;
    };
    const Gated gated[] = {{"bt_mail.png", 4, 1}, {"bt_web.png", 5, 2}, {"bt_review.png", 6, 3}, {"iconNew.png", 7, 5}};
    // The space must arrive as %20 in the mail's subject, giving 2.0%20beta.
    bridge->versionName = std::string("2.0 beta");
    for (const KidsMenu& m : kidsMenus()) {
        // Lies parallel to gated, so opened[i] is the link of gated[i]; a new button needs an
        // entry at the same place in both and a higher loop bound.
        const std::string opened[] = {
            std::string("mailto:help@example.org?subject=") + m.product + "%20Android%202.0%20beta",
            "https://example.org", m.storePage, "https://store.example.org/all"};
        for (size_t i = 0; i < 4; ++i) {
            const Gated& g = gated[i];
            SCOPED_TRACE(std::string(m.word) + " " + g.picture);
            ASSERT_NE(showSettled(m), nullptr);
            tapItem(button(m, g.picture));
            EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
            EXPECT_EQ(store().getInt("which_parent_chosen"), g.code);
            EXPECT_EQ(menu->getPendingGateAction(), g.pending);
            EXPECT_EQ(bridge->count("popParentGuard"), 1u);
            // Half a second spans at least two polls, which come every 0.2 s, and neither may open
            // the link while the gate stands.
            seconds(0.5);
            EXPECT_EQ(bridge->count("openURL " + opened[i]), 0u) << "opened before the gate was passed";
            bridge->passGate();
            seconds(0.25);
            EXPECT_EQ(bridge->count("openURL " + opened[i]), 1u);
        }
    }
}

TEST_F(KidsTitleMenuButtons, AGateThatCannotBeResetOpensItsLinkOncePerPass) {
    // The gate's answer then stays 1 after a pass, so the menu has to remember by itself that this
    // pass was already acted on.
    bridge->offersResetParentGuard = false;
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        const std::string opened = std::string("openURL ") + m.storePage;
        ASSERT_NE(showSettled(m), nullptr);
        tapItem(button(m, "bt_review.png"));
        bridge->passGate();
        seconds(2.0);  // ten polls, every one of them answered 1
        // Nine rather than ten leaves room for where the first poll falls. The count shows that
        // polling went on, so a single link is not just the result of a single poll.
        EXPECT_GE(bridge->count("getParentGuard"), 9u);
        EXPECT_EQ(bridge->count(opened), 1u);

        // The gate shown again and passed again: the pending action is carried out again.
        tapItem(button(m, "bt_review.png"));
        // A poll has to read 0 between the two passes, and the 0.25 s that follow are longer than
        // the 0.2 s from one poll to the next.
        bridge->parentGuard = std::string("0");
        seconds(0.25);
        bridge->passGate();
        seconds(2.0);
        EXPECT_EQ(bridge->count(opened), 2u);
        // The next menu in the loop shares this bridge and must not find its gate already passed.
        bridge->parentGuard = std::string("0");
    }
}

TEST_F(KidsTitleMenuButtons, AYesOpensTheSetsStorePageOneAndAHalfSecondsLaterUnlessTheMenuGoes) {
    struct Case {
        const char* name;
        double leaveAt;  // seconds after the yes, or < 0
        bool opens;
    };
    for (const KidsMenu& m : kidsMenus()) {
        for (const Case& c : {Case{"stays", -1, true}, Case{"Play at once", 0, false}, Case{"left at 1.4 s", 1.4, false}}) {
            SCOPED_TRACE(std::string(m.word) + " " + c.name);
            const std::string opened = std::string("openURL ") + m.storePage;
            // The case before left review_is_done true and send_to_review false, so both are set
            // again, before the menu is built, to bring the pop-up back.
            store().setBool("review_is_done", false);
            store().setBool("send_to_review", true);
            ASSERT_NE(showMenu(m), nullptr);
            ASSERT_NE(menu->getReviewPopup(), nullptr);
            EXPECT_FALSE(store().getBool("send_to_review"));
            bridge->clearCalls();
            tapItem(buttonShowing(prefixed(m, "review_new_yes.png")));
            EXPECT_TRUE(store().getBool("review_is_done"));
            EXPECT_EQ(menu->getReviewPopup(), nullptr);
            if (c.leaveAt >= 0) {
                seconds(c.leaveAt);
                show(engine::Scene::create());
            }
            // 1.4 s and then 0.2 s put the two counts on either side of the 1.5 s delay. In the
            // case that leaves at 1.4 s the second count falls 3.0 s after the yes, long after a
            // surviving timer would have fired.
            seconds(1.4);
            EXPECT_EQ(bridge->count(opened), 0u);
            seconds(0.2);
            EXPECT_EQ(bridge->count(opened), c.opens ? 1u : 0u);
            EXPECT_EQ(bridge->count("popParentGuard"), 0u) << "the review's page needs no gate";
        }
    }
}

TEST_F(KidsTitleMenuButtons, TheFlagOpensTheLanguagePickerAndOnlyColouringWritesItsGateCode) {
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        // Removed so that values written by the menu before cannot pass for this one's; the
        // missing number then reads as 0 below.
        store().remove("IS_FROM_MAIN");
        store().remove("which_parent_chosen");
        ASSERT_NE(showSettled(m), nullptr);
        tapItem(button(m, "mini_l_bt_flag1.png"));
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_TRUE(store().getBool("IS_FROM_MAIN"));
        EXPECT_EQ(store().getString("active_game"), "General");
        EXPECT_EQ(store().getInt("which_parent_chosen"), std::string(m.word) == "Dravo" ? 3 : 0);
        EXPECT_EQ(findAll<Language>().size(), 1u);
    }
}

TEST_F(KidsTitleMenuButtons, PlayStartsTheMusicWhenItIsDueClicksAndOpensThePlayScene) {
    // tapAt is set against the music's own start, 1.8 s into a first visit: 1.0 falls before it
    // and 2.5 after it.
    struct Case {
        const char* name;
        bool switchOn;
        double tapAt;  // seconds after a first visit's menu is shown
        std::vector<std::string> ops;
    };
    const Case cases[] = {
        // Leaving before the menu's own start starts the music once more, from its beginning.
        {"during the jingle", true, 1.0, {"playMusic zornilka.mp3", "playEffect click.mp3", "playMusic zornilka.mp3"}},
        {"with the music playing", true, 2.5, {"playEffect click.mp3"}},
        {"with the switch off", false, 1.0, {"playEffect click.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setBool("didPlaySecondSong", false);
        store().setBool("Nilka_options_sound", c.switchOn);
        store().setString("active_game", "Nilka");
        show(HomeMenuWithPlay::scene());
        seconds(c.tapAt);
        ASSERT_EQ(findAll<KidsTitleMenu>().size(), 1u);
        audio().clearRecord();
        tapItem(findAll<KidsTitleMenu>().front()->getPlayButton());
        std::vector<std::string> ops;
        for (const engine::AudioCall& call : audio().record())
            if (call.op != "preloadMusic") ops.push_back(call.op + " " + call.asked);
        EXPECT_EQ(ops, c.ops);
        EXPECT_EQ(running()->getName(), "play");
        // Two more seconds carry a tap at 1.0 s to 3.0 s, past the 1.8 s at which the menu that is
        // gone would have started its music.
        const size_t started = musicPlayed().size();
        seconds(2);
        EXPECT_EQ(musicPlayed().size(), started) << "the menu's pending start went with it";
    }
}

TEST_F(KidsTitleMenuButtons, PlayOpensTheSetsPlaySceneWhoseBackButtonComesBackHere) {
    SetCatalog::registerAll();
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        ASSERT_NE(showSettled(m), nullptr);
        tapItem(menu->getPlayButton());
        ASSERT_FALSE(effects().empty());
        EXPECT_EQ(effects().front(), "click.mp3");
        // The cast gives null both for a missing layer and for one of another type, so the
        // assertion below covers the two.
        auto* play = dynamic_cast<PlayLayer*>(onlyOne(m.isPlay));
        ASSERT_NE(play, nullptr);
        EXPECT_TRUE(findAll<KidsTitleMenu>().empty());
        tapItem(play->getBackButton());
        EXPECT_NE(onlyOne(m.isMenu), nullptr);
    }
}

TEST_F(KidsTitleMenuButtons, SettingsOpensTheSetsSettingsWhoseBackKeyComesBackHere) {
    SetCatalog::registerAll();
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        ASSERT_NE(showSettled(m), nullptr);
        tapItem(menu->getSettingsButton());
        ASSERT_FALSE(effects().empty());
        EXPECT_EQ(effects().front(), "click.mp3");
        EXPECT_TRUE(findAll<KidsTitleMenu>().empty());
        EXPECT_NE(onlyOne(m.isSettings), nullptr);
        pressBack();
        frames(1);
        EXPECT_NE(onlyOne(m.isMenu), nullptr);
    }
}

TEST_F(KidsTitleMenuButtons, TheBackKeyLeavesTheMenuAsItIs) {
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        ASSERT_NE(showSettled(m), nullptr);
        pressBack();
        frames(2);
        EXPECT_EQ(findAll<KidsTitleMenu>().size(), 1u);
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(KidsTitleMenuButtons, TheHubsCardsOpenTheThreeMenusUnderTheirWords) {
    SetCatalog::registerAll();
    // The hub's handlers are called through member pointers, with null for the sender, so no card
    // has to be found or tapped on the screen.
    struct Card {
        const char* word;
        void (MainMenu::*open)(engine::Ref*);
    };
    for (const Card& card : {Card{"Nilka", &MainMenu::menuNilka}, Card{"Orvi", &MainMenu::menuOrvi},
                             Card{"Dravo", &MainMenu::menuDravo}}) {
        SCOPED_TRACE(card.word);
        ASSERT_NE(SetRegistry::titleMenu(card.word), nullptr);
        show(MainMenu::scene());
        std::vector<MainMenu*> hub = findAll<MainMenu>();
        ASSERT_EQ(hub.size(), 1u);
        (hub.front()->*card.open)(nullptr);
        frames(1);
        auto* opened = dynamic_cast<KidsTitleMenu*>(onlyOne(kidsMenu(card.word).isMenu));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(store().getString("active_game"), card.word);
        // rfind from position 0 can match at the start only, so this asks whether the picture's
        // name begins with the set's word, as Orvi_background.png does.
        EXPECT_EQ(textureOf(opened->getBackground()).rfind(std::string(card.word) + "_", 0), 0u);
    }
}

}  // namespace
