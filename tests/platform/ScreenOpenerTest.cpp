/*
 * Plays the intro frame by frame and checks which title menu follows the logo when a screen was
 * asked for by name. Test menus are registered in SetRegistry and write a note when built and when
 * entered, along with the "active_game" value at that moment. ScreenOpener::afterFrame() runs
 * after each frame, as it needs to in order to step in between the building and the showing of the
 * logo's own choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "harness/EngineHarness.h"
#include "platform/ScreenOpener.h"
#include "shell/Intro.h"
#include "shell/SetRegistry.h"

namespace {

// A title menu that notes when it is built and when it is shown.
class NotedMenu : public engine::Scene {
public:
    // The notes are held by reference, since the menu itself may be gone by the time the test
    // reads them.
    NotedMenu(std::string word, std::vector<std::string>& notes) : word_(std::move(word)), notes_(notes) {
        note("built");
    }
    void onEnter() override {
        Scene::onEnter();
        note("shown");
    }

private:
    void note(const char* what) {
        // The inner brackets make a std::string first, so the char pointer can be joined to it. A
        // note reads "built Sulo2 under Sulo".
        notes_.push_back(what + (" " + word_) + " under " + engine::KeyValueStore::shared().getString("active_game"));
    }

    std::string word_;
    std::vector<std::string>& notes_;
};

class ScreenOpenerTest : public testing_support::EngineHarness {
protected:
    void TearDown() override {
        // The registered builders capture this fixture, and the registry outlives it, so they are
        // removed before the fixture goes.
        SetRegistry::clear();
        EngineHarness::TearDown();
    }
    void registerMenu(const std::string& word) {
        // Only stores a builder; nothing is noted until someone asks the registry for the menu.
        SetRegistry::registerTitleMenu(word, [this, word] { return engine::makeAutoreleased<NotedMenu>(word, notes_); });
    }
    // The intro, the logo and its hand-over, with the opener after every frame.
    void runPastTheLogo(ScreenOpener& opener) {
        show(Intro::scene());
        opener.afterFrame();
        // 480 frames, counted on top of the call for the scene's first showing.
        for (int i = 0; i < 8 * 60; ++i) {
            frames(1);
            opener.afterFrame();
        }
    }
    std::vector<std::string> notes_;
};

TEST_F(ScreenOpenerTest, TheAskedScreenTakesTheLogosPlaceAndTheLettersMenuIsNeverShown) {
    struct Case {
        std::string screen;
        std::string registryName;
        std::string setWord;  // under "active_game" while it is built and shown
    };
    // The asked name, the registry name and the active set can all differ: "hub" is registered as
    // "General", and "Sulo2" runs under the set "Sulo".
    for (const Case& c : {Case{"Pemb", "Pemb", "Pemb"}, Case{"Sulo2", "Sulo2", "Sulo"}, Case{"hub", "General", "General"}}) {
        SCOPED_TRACE(c.screen);
        notes_.clear();
        registerMenu("Vesk");
        registerMenu(c.registryName);
        ScreenOpener opener(c.screen);
        runPastTheLogo(opener);
        EXPECT_TRUE(opener.done());
        // The logo still builds the letters menu, but no "shown Vesk" may follow: the asked menu
        // replaces it before it is entered.
        EXPECT_EQ(notes_, (std::vector<std::string>{"built Vesk under Vesk", "built " + c.registryName + " under " + c.setWord,
                                                    "shown " + c.registryName + " under " + c.setWord}));
        EXPECT_TRUE(logs().contains(std::string("--open ") + c.screen + ": opened after the logo"));
        // Each row registers its own menus, so the next one must not find this row's still there.
        SetRegistry::clear();
    }
}

TEST_F(ScreenOpenerTest, AScreenThatIsNotThereLeavesTheLogosChoice) {
    registerMenu("Vesk");
    ScreenOpener opener("Orvi");
    runPastTheLogo(opener);
    // The missing screen costs only a log line, and the menu the logo chose is entered as usual.
    EXPECT_EQ(notes_, (std::vector<std::string>{"built Vesk under Vesk", "shown Vesk under Vesk"}));
    EXPECT_TRUE(logs().contains("--open Orvi: that screen is not there yet"));
}

TEST_F(ScreenOpenerTest, TheLettersMenuIsTheLogosOwnChoice) {
    registerMenu("Vesk");
    ScreenOpener opener("Vesk");
    runPastTheLogo(opener);
    EXPECT_TRUE(opener.done());
    // Built once and shown once: the opener counts as done without building a second copy of the
    // same menu.
    EXPECT_EQ(notes_, (std::vector<std::string>{"built Vesk under Vesk", "shown Vesk under Vesk"}));
}

TEST_F(ScreenOpenerTest, TheReachableScreensAreTheRegisteredOnes) {
    EXPECT_TRUE(ScreenOpener::reachable().empty());
    registerMenu("Vesk");
    registerMenu("Sulo2");
    registerMenu("General");
    // A registered name that is no known screen has to be left out of the list.
    registerMenu("NotACard");
    EXPECT_EQ(ScreenOpener::reachable(), (std::vector<std::string>{"hub", "Vesk", "Sulo2"}))
        << "in the order --help names them; nothing is built";
    EXPECT_TRUE(notes_.empty());
}

}  // namespace
