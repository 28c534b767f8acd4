/*
 * Exercises a registry reached through static calls, which hands out title menus, numbered game
 * scenes, sound ids and hooks by name. The tests register an entry, then ask for it or for a name
 * that has none, and check the result and, for missing scenes, the log line. The harness clears
 * the registry before and after each test, so entries do not carry over.
 */
#include <cstdint>
#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "shell/SetRegistry.h"
#include "ShellHarness.h"

namespace {

class ShellSetRegistry : public testing_support::ShellHarness {};

TEST_F(ShellSetRegistry, OpensARegisteredTitleMenuOnTheNextFrame) {
    engine::Scene* first = engine::Scene::create();
    show(first);
    engine::Scene* menu = nullptr;
    SetRegistry::registerTitleMenu("Orvi", [&] { return menu = engine::Scene::create(); });

    EXPECT_TRUE(SetRegistry::openTitleMenu("Orvi"));
    // The new scene takes over on the next frame, so right after the call the first one is still
    // running.
    EXPECT_EQ(engine::Director::shared().getRunningScene(), first);
    frames(1);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), menu);
}

TEST_F(ShellSetRegistry, AMissingTitleMenuIsLoggedAndTheSceneStays) {
    engine::Scene* first = engine::Scene::create();
    show(first);
    SetRegistry::registerTitleMenu("Orvi", [] { return engine::Scene::create(); });
    EXPECT_FALSE(SetRegistry::openTitleMenu("Vesk"));
    frames(1);
    EXPECT_EQ(engine::Director::shared().getRunningScene(), first);
    EXPECT_EQ(logs().count("no title menu for \"Vesk\""), 1u);
}

TEST_F(ShellSetRegistry, GameScenesAreFoundBySetAndNumber) {
    int built = 0;
    SetRegistry::registerGameScene("Talo", 7, [&] {
        ++built;
        return engine::Scene::create();
    });
    EXPECT_NE(SetRegistry::gameScene("Talo", 7), nullptr);
    EXPECT_EQ(SetRegistry::gameScene("Talo", 8), nullptr);
    EXPECT_EQ(SetRegistry::gameScene("Sulo", 7), nullptr);
    EXPECT_EQ(built, 1);
    // A wrong number and a wrong set each log one such line; the successful lookup adds none.
    EXPECT_EQ(logs().count("no game"), 2u);
}

TEST_F(ShellSetRegistry, StaticIdsAreReadThroughAtEveryCall) {
    uint32_t loop = engine::AudioEngine::kInvalidId;
    EXPECT_EQ(SetRegistry::staticId("Game::loop"), engine::AudioEngine::kInvalidId);
    // The registry is given the variable's address, so the 42 assigned afterwards is what the next
    // lookup returns.
    SetRegistry::registerStaticId("Game::loop", &loop);
    loop = 42;
    EXPECT_EQ(SetRegistry::staticId("Game::loop"), 42u);
    SetRegistry::clear();
    EXPECT_EQ(SetRegistry::staticId("Game::loop"), engine::AudioEngine::kInvalidId);
}

TEST_F(ShellSetRegistry, HooksRunOnlyWhenRegistered) {
    int runs = 0;
    SetRegistry::runHook("Game::restart");
    SetRegistry::registerHook("Game::restart", [&] { ++runs; });
    SetRegistry::runHook("Game::restart");
    SetRegistry::runHook("Other::restart");
    EXPECT_EQ(runs, 1);
}

}  // namespace
