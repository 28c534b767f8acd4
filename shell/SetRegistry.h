#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Scene;
}

// How the shell reaches what the sets own without including them: title menus by set word,
// game scenes by set word and game number, static sound ids and static hooks by name.
// The sets fill it at start-up; whatever is missing is logged (scenes) or reads as absent.
class SetRegistry {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    static void registerTitleMenu(const std::string& setWord, SceneFactory factory);
    // A new title menu scene, or null (and one log line) when the set has none registered.
    static engine::Scene* titleMenu(const std::string& setWord);
    // Whether the set has a title menu registered, without building it or logging.
    static bool hasTitleMenu(const std::string& setWord);
    // Replaces the running scene by the set's title menu; stays (and logs) when there is none.
    static bool openTitleMenu(const std::string& setWord);

    static void registerGameScene(const std::string& setWord, int game, SceneFactory factory);
    static engine::Scene* gameScene(const std::string& setWord, int game);
    // Whether a game scene is registered, without building it or logging.
    static bool hasGameScene(const std::string& setWord, int game);

    // A static effect id that a game keeps; the registry reads it through the pointer.
    static void registerStaticId(const std::string& name, const uint32_t* id);
    // The id's current value, or the all-ones value when nothing is registered under the name.
    static uint32_t staticId(const std::string& name);

    static void registerHook(const std::string& name, std::function<void()> hook);
    // Runs the hook; nothing happens when none is registered.
    static void runHook(const std::string& name);

    // Forgets everything (a clean shutdown, tests).
    static void clear();
};
