/*
 * Keeps factories, id pointers and hooks in four maps behind one static object, which the register
 * methods fill and the others look up. Scenes are built anew by their factory at each request and
 * are not kept here. Registering under a key that is taken replaces the earlier entry.
 */
#include "shell/SetRegistry.h"

#include <map>
#include <utility>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace {

struct Entries {
    std::map<std::string, SetRegistry::SceneFactory> titleMenus;
    // The set word is part of the key, so two sets can use the same game number.
    std::map<std::pair<std::string, int>, SetRegistry::SceneFactory> gameScenes;
    std::map<std::string, const uint32_t*> staticIds;
    std::map<std::string, std::function<void()>> hooks;
};

// Built at the first call, so registrations made while other files' statics are being set up
// already find the maps ready.
Entries& entries() {
    static Entries e;
    return e;
}

}  // namespace

void SetRegistry::registerTitleMenu(const std::string& setWord, SceneFactory factory) {
    entries().titleMenus[setWord] = std::move(factory);
}

engine::Scene* SetRegistry::titleMenu(const std::string& setWord) {
    auto it = entries().titleMenus.find(setWord);
    // An empty factory counts as missing, since calling an empty std::function would throw.
    if (it == entries().titleMenus.end() || !it->second) {
        engine::log("SetRegistry: no title menu for \"%s\"", setWord.c_str());
        return nullptr;
    }
    return it->second();
}

bool SetRegistry::hasTitleMenu(const std::string& setWord) {
    auto it = entries().titleMenus.find(setWord);
    return it != entries().titleMenus.end() && it->second;
}

bool SetRegistry::openTitleMenu(const std::string& setWord) {
    engine::Scene* scene = titleMenu(setWord);
    // titleMenu has already logged the miss, and returning here leaves the running scene in place.
    if (!scene) return false;
    engine::Director::shared().replaceScene(scene);
    return true;
}

void SetRegistry::registerGameScene(const std::string& setWord, int game, SceneFactory factory) {
    entries().gameScenes[{setWord, game}] = std::move(factory);
}

engine::Scene* SetRegistry::gameScene(const std::string& setWord, int game) {
    auto it = entries().gameScenes.find({setWord, game});
    if (it == entries().gameScenes.end() || !it->second) {
        engine::log("SetRegistry: no game %d in \"%s\"", game, setWord.c_str());
        return nullptr;
    }
    return it->second();
}

bool SetRegistry::hasGameScene(const std::string& setWord, int game) {
    auto it = entries().gameScenes.find({setWord, game});
    return it != entries().gameScenes.end() && it->second;
}

// Only the address is stored, so later changes to the id show up in staticId. The variable must
// outlive its entry.
void SetRegistry::registerStaticId(const std::string& name, const uint32_t* id) { entries().staticIds[name] = id; }

uint32_t SetRegistry::staticId(const std::string& name) {
    auto it = entries().staticIds.find(name);
    // A missing name and a null pointer both read as kInvalidId, so callers need no separate check
    // for registration.
    return it == entries().staticIds.end() || !it->second ? engine::AudioEngine::kInvalidId : *it->second;
}

void SetRegistry::registerHook(const std::string& name, std::function<void()> hook) {
    entries().hooks[name] = std::move(hook);
}

void SetRegistry::runHook(const std::string& name) {
    auto it = entries().hooks.find(name);
    if (it == entries().hooks.end() || !it->second) return;
    // The copy keeps the running function alive even if the hook replaces its own entry or calls
    // clear, either of which would destroy the stored one during its call.
    auto hook = it->second;  // the hook may register hooks itself
    hook();
}

// Assigning a fresh object empties all four maps at once; the id variables themselves are not
// touched.
void SetRegistry::clear() { entries() = Entries(); }
