#pragma once
#include <string>
#include <vector>

#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/TextureCache.h"
#include "letters/TitleMenuTestSupport.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_MainMenu.h"
#include "sets/colouring/Dravo_Settings.h"
#include "sets/cooking/Orvi_GameLayer.h"
#include "sets/cooking/Orvi_MainMenu.h"
#include "sets/cooking/Orvi_Settings.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_MainMenu.h"
#include "sets/home/Nilka_Settings.h"
#include "shell/GameHost.h"
#include "shell/KidsTitleMenu.h"
#include "shell/LinkAddresses.h"
#include "shell/SetServices.h"

namespace testing_support {

template <class T>
bool isA(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

// One of the three title menus with the two children, and what tells it apart in the tests.
struct KidsMenu {
    const char* word;  // the set word: the asset prefix and the registry's name
    engine::Scene* (*scene)();
    const char* jingle;
    const char* music;
    const char* storePage;  // the address the harness gives the set's store page
    const char* product;    // in the mail subject
    // Whether a node is this set's title menu, play layer, settings screen.
    bool (*isMenu)(const engine::Node*);
    bool (*isPlay)(const engine::Node*);
    bool (*isSettings)(const engine::Node*);
};

inline const std::vector<KidsMenu>& kidsMenus() {
    static const std::vector<KidsMenu> all = {
        {"Nilka", &Nilka_MainMenu::scene, "intro-zornilka.mp3", "zornilka.mp3", "https://store.example.org/home",
         "ZorNilka", &isA<Nilka_MainMenu>, &isA<Nilka_GameLayer>, &isA<Nilka_Settings>},
        {"Orvi", &Orvi_MainMenu::scene, "intro-zororvi.mp3", "zororvi.mp3", "https://store.example.org/cooking",
         "ZorOrvi", &isA<Orvi_MainMenu>, &isA<Orvi_GameLayer>, &isA<Orvi_Settings>},
        {"Dravo", &Dravo_MainMenu::scene, "intro-zordravo.mp3", "zordravo.mp3", "https://store.example.org/colouring",
         "ZorDravo", &isA<Dravo_MainMenu>, &isA<Dravo_GameLayer>, &isA<Dravo_Settings>},
    };
    return all;
}

inline const KidsMenu& kidsMenu(const std::string& word) {
    for (const KidsMenu& m : kidsMenus())
        if (word == m.word) return m;
    ADD_FAILURE() << "no title menu " << word;
    return kidsMenus().front();
}

// A title menu built from a profile of the test's own, for what no set's menu shows yet.
template <KidsTitleMenuProfile (*Make)()>
class MenuWith : public KidsTitleMenu {
public:
    MenuWith() : KidsTitleMenu(Make()) {}
    static engine::Scene* scene() { return sceneOf<MenuWith>(); }
};

// The "games" texts of the cat quiz's table (home and cooking) and of the colouring set's own.
constexpr const char* kQuizGames = R"({"games": {"fr": "jeux", "ar": "alab", "ge": "Spiele fuer alle Kinder"}})";
constexpr const char* kColouringGames = R"({"games": {"fr": "coloriages", "ar": "talwin", "tc": ""}})";

// The three menus under the fake bridge: every music switch on, the store pages known, the
// tables of the "games" labels in the asset folder.
class KidsMenuHarness : public TitleMenuHarness {
protected:
    void SetUp() override {
        TitleMenuHarness::SetUp();
        writeFile(assets / "zorpemb.j", kQuizGames);
        writeFile(assets / "zordravo.j", kColouringGames);
        useKidsLanguage("en");
        LinkAddresses::set(LinkAddresses::kSupportEmail, "help@example.org");
        LinkAddresses::set(LinkAddresses::kMakerSite, "https://example.org");
        LinkAddresses::set(LinkAddresses::kProgramStorePage, "https://store.example.org/all");
        for (const KidsMenu& m : kidsMenus()) {
            store().setBool(switchKey(m), true);
            LinkAddresses::set(std::string(LinkAddresses::kStorePagePrefix) + m.word, m.storePage);
        }
    }
    void TearDown() override {
        LinkAddresses::clear();
        TitleMenuHarness::TearDown();
    }

    void useKidsLanguage(const char* code) {
        useLanguage(code);
        SetServices::of(SetId::CatQuiz).initUtilities();
        SetServices::of(SetId::Colouring).initUtilities();
    }

    static std::string switchKey(const KidsMenu& m) { return std::string(m.word) + "_options_sound"; }

    // The one node of the running scene that passes the test, or null.
    engine::Node* onlyOne(bool (*is)(const engine::Node*)) const {
        std::vector<engine::Node*> found;
        for (engine::Node* node : findAll<engine::Node>())
            if (is(node)) found.push_back(node);
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Shows the set's menu under its asset prefix, as the hub does.
    KidsTitleMenu* showMenu(const KidsMenu& m) {
        store().setString("active_game", m.word);
        show(m.scene());
        std::vector<KidsTitleMenu*> found = findAll<KidsTitleMenu>();
        return menu = found.size() == 1 ? found.front() : nullptr;
    }

    // The picture as the texture cache knows it, under the set's prefix.
    static std::string prefixed(const KidsMenu& m, const std::string& picture) {
        return std::string(m.word) + "_" + picture;
    }

    std::vector<std::string> musicPlayed() { return audio().played("playMusic"); }

    // A game the set's play chain offers, and whether a host holds it.
    struct BuiltGame {
        int number;
        bool (*heldBy)(GameHost* host);
    };
    template <class Game>
    static bool holds(GameHost* host) {
        return host->getChildrenCount() == 1 && dynamic_cast<Game*>(host->getChildren().front()) != nullptr;
    }

    // With each game alone switched on, Play on the set's title menu opens a play scene whose host
    // holds that game.
    void expectPlayOpensEach(const KidsMenu& set, const GameSwitches& switches, const std::vector<BuiltGame>& games) {
        for (const BuiltGame& game : games) {
            SCOPED_TRACE(game.number);
            for (int n = switches.first(); n <= switches.last(); ++n) switches.set(n, n == game.number);
            ASSERT_NE(showMenu(set), nullptr);
            seconds(1.0);
            tapItem(menu->getPlayButton());
            auto* play = dynamic_cast<PlayLayer*>(onlyOne(set.isPlay));
            ASSERT_NE(play, nullptr);
            ASSERT_NE(play->getHost(), nullptr);
            EXPECT_EQ(play->getHost()->getNumber(), game.number);
            EXPECT_TRUE(game.heldBy(play->getHost()));
        }
    }

    KidsTitleMenu* menu = nullptr;
};

}  // namespace testing_support
