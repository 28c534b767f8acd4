/*
 * Polls once a frame for the moment the logo has made its choice, then replaces that choice with
 * the asked screen. A screen name is mapped two ways: to a registry name that finds its builder,
 * and to a set word that must be in the store while it is built. The set word "active_game" is the
 * state shared with the logo, and done_ keeps the swap to a single attempt.
 */
#include "platform/ScreenOpener.h"

#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "shell/Intro2.h"
#include "shell/MainMenu.h"
#include "shell/SetRegistry.h"

namespace {

constexpr const char* kHub = "hub";
constexpr const char* kLogosChoice = "Vesk";

// The set word a screen is built under: the hub's, or its card's.
std::string setWordOf(const std::string& screen) {
    // A title menu's name can differ from its set's word, so the word comes from the card; the
    // hub, or a name on no card, gets the hub's word.
    for (const MainMenu::Card& card : MainMenu::cards())
        if (screen == card.titleMenu) return card.setWord;
    return MainMenu::kSetWord;
}

std::string registryNameOf(const std::string& screen) { return screen == kHub ? MainMenu::kSetWord : screen; }

bool logoOnShow() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren())
        if (dynamic_cast<Intro2*>(child)) return true;
    return false;
}

}  // namespace

const std::vector<std::string>& ScreenOpener::screens() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {kHub};
        for (const MainMenu::Card& card : MainMenu::cards()) n.push_back(card.titleMenu);
        return n;
    }();
    return names;
}

bool ScreenOpener::isKnown(const std::string& screen) {
    for (const std::string& s : screens())
        if (s == screen) return true;
    return false;
}

std::vector<std::string> ScreenOpener::reachable() {
    std::vector<std::string> out;
    for (const std::string& s : screens())
        if (SetRegistry::hasTitleMenu(registryNameOf(s))) out.push_back(s);
    return out;
}

void ScreenOpener::afterFrame() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // The logo stores the letters set's word just before it opens the letters title menu.
    if (done_ || !logoOnShow() || store.getString("active_game") != kLogosChoice) return;
    // Set before the attempt, so a screen that fails to open is not tried again on later frames.
    done_ = true;
    if (screen_ == kLogosChoice) return;
    // Must come before the titleMenu call below; if that gives no scene, the logo's word is put
    // back.
    store.setString("active_game", setWordOf(screen_));  // a screen is built under its own set's word
    engine::Scene* scene = SetRegistry::titleMenu(registryNameOf(screen_));
    if (!scene) {
        store.setString("active_game", kLogosChoice);
        engine::log("--open %s: that screen is not there yet; the logo's choice stays", screen_.c_str());
        return;
    }
    engine::log("--open %s: opened after the logo", screen_.c_str());
    engine::Director::shared().replaceScene(scene);
}
