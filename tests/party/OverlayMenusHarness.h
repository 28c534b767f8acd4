#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "letters/TitleMenuTestSupport.h"
#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
#include "sets/party/Talo_MainMenu.h"
#include "shell/KidsTitleMenu.h"
#include "shell/LinkAddresses.h"
#include "shell/SetRegistry.h"
#include "shell/SetServices.h"

namespace testing_support {

// One of the three title menus whose games run under the game overlay, and what tells it apart
// in the tests.
struct OverlayMenu {
    const char* name;
    // The word the menu is registered under, and the word its pictures and game scenes go by.
    const char* titleMenu;
    const char* setWord;
    engine::Scene* (*scene)();
    void (*gameRandom)();
    void (*gameBack)();
    bool* fromMenu;
    int first, last;
    // The chain's count since the last reward.
    const char* counter;
    const char* musicSwitch;
    // The address the harness gives the menu's store page.
    const char* storePage;
    bool (*isMenu)(const engine::Node*);
};

template <class T>
bool isNode(const engine::Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

inline const std::vector<OverlayMenu>& overlayMenus() {
    static const std::vector<OverlayMenu> all = {
        {"party", "Talo", "Talo", &Talo_MainMenu::scene, &Talo_MainMenu::gameRandom, &Talo_MainMenu::gameBack,
         &Talo_MainMenu::fromMenu, 1, 18, "nb_wins_tl", "Talo_options_sound", "https://store.example.org/party",
         &isNode<Talo_MainMenu>},
        {"numbers 1", "Sulo", "Sulo", &Sulo_MainMenu1::scene, &Sulo_MainMenu1::gameRandom, &Sulo_MainMenu1::gameBack,
         &Sulo_MainMenu1::fromMenu, 1, 18, "nb_wins_sulo_1", "Sulo1_options_sound", "https://store.example.org/numbers-1",
         &isNode<Sulo_MainMenu1>},
        {"numbers 2", "Sulo2", "Sulo", &Sulo_MainMenu2::scene, &Sulo_MainMenu2::gameRandom, &Sulo_MainMenu2::gameBack,
         &Sulo_MainMenu2::fromMenu, 19, 34, "nb_wins_sulo_1", "Sulo2_options_sound", "https://store.example.org/numbers-2",
         &isNode<Sulo_MainMenu2>},
    };
    return all;
}

inline const OverlayMenu& overlayMenu(const std::string& name) {
    for (const OverlayMenu& m : overlayMenus())
        if (name == m.name) return m;
    ADD_FAILURE() << "no title menu " << name;
    return overlayMenus().front();
}

// The cat quiz's "games" texts, which label Play outside English.
constexpr const char* kQuizGamesTable = R"({"games": {"fr": "jeux", "ar": "alab"}})";

// The three menus under the fake bridge: every game and music switch on, no game registered,
// the store pages known and the cat quiz's table in the asset folder.
class OverlayMenusHarness : public TitleMenuHarness {
protected:
    void SetUp() override {
        TitleMenuHarness::SetUp();
        writeFile(assets / "zorpemb.j", kQuizGamesTable);
        SetServices::of(SetId::CatQuiz).initUtilities();
        LinkAddresses::set(LinkAddresses::kSupportEmail, "help@example.org");
        LinkAddresses::set(LinkAddresses::kMakerSite, "https://example.org");
        LinkAddresses::set(LinkAddresses::kProgramStorePage, "https://store.example.org/all");
        for (const OverlayMenu& m : overlayMenus()) {
            *m.fromMenu = false;
            store().setBool(m.musicSwitch, true);
            switchOnly(m, everyGameOf(m));
            LinkAddresses::set(std::string(LinkAddresses::kStorePagePrefix) + m.titleMenu, m.storePage);
        }
        engine::Random::clearScripts();
    }
    void TearDown() override {
        engine::Random::clearScripts();
        LinkAddresses::clear();
        TitleMenuHarness::TearDown();
    }

    static std::set<int> everyGameOf(const OverlayMenu& m) {
        std::set<int> games;
        for (int n = m.first; n <= m.last; ++n) games.insert(n);
        return games;
    }

    static std::string switchKey(const OverlayMenu& m, int game) {
        return (std::string(m.setWord) == "Talo" ? "Talo_options_" : "Sulo_options_") + std::to_string(game);
    }

    // The menu's games switched on as given, the rest of its range off.
    void switchOnly(const OverlayMenu& m, const std::set<int>& on) {
        for (int n = m.first; n <= m.last; ++n) store().setBool(switchKey(m, n), on.count(n) > 0);
    }

    static std::string gameName(const std::string& setWord, int game) { return setWord + " game " + std::to_string(game); }

    // Stand-in scenes for these games of the menu's set, each known by its name.
    static void registerGames(const OverlayMenu& m, const std::set<int>& games) {
        for (int game : games) {
            const std::string name = gameName(m.setWord, game);
            SetRegistry::registerGameScene(m.setWord, game, [name] { return namedScene(name); });
        }
    }

    // The scene on show, or the one a transition brings in.
    engine::Scene* shownScene() const {
        engine::Scene* scene = running();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) return transition->getIncoming();
        return scene;
    }
    std::string shownName() const {
        engine::Scene* scene = shownScene();
        return scene ? scene->getName() : std::string("(none)");
    }
    bool sliding() const { return dynamic_cast<engine::TransitionMoveInT*>(running()) != nullptr; }

    // Shows the menu under its set's asset word, as the hub does.
    KidsTitleMenu* showMenu(const OverlayMenu& m) {
        store().setString("active_game", m.setWord);
        show(m.scene());
        std::vector<KidsTitleMenu*> found = findAll<KidsTitleMenu>();
        menu = found.size() == 1 && m.isMenu(found.front()) ? found.front() : nullptr;
        return menu;
    }

    // The picture as the texture cache knows it, under the set's asset word.
    static std::string prefixed(const OverlayMenu& m, const std::string& picture) {
        return std::string(m.setWord) + "_" + picture;
    }

    KidsTitleMenu* menu = nullptr;
};

}  // namespace testing_support
