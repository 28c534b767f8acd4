/*
 * Runs one step of a title menu's chain of games, keeping the count, the last game and the chosen
 * game in the key-value store. randomGame() counts the call first; it then either shows the reward
 * or draws a game, remembers it and hands it to open(), which builds the scene and chooses its
 * entrance. back() clears the count and returns to the title menu.
 */
#include "shell/PlayChain.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Transition.h"
#include "shell/GamePick.h"
#include "shell/GameSwitches.h"
#include "shell/SetRegistry.h"

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::shared(); }

}  // namespace

bool PlayChain::countsToReward() const {
    int count = store().getInt(profile_.counterKey);
    if (count < 0 || count >= kRewardAt) {
        // A damaged store would otherwise never reach the reward again.
        engine::log("PlayChain %s: %s %d out of range; counting from 0", profile_.setWord, profile_.counterKey,
                    count);
        count = 0;
    }
    // With kRewardAt at 4, a stored 0, 1 or 2 goes up by one and a game follows; a stored 3 gives
    // the reward and returns to 0.
    if (count + 1 < kRewardAt) {
        store().setInt(profile_.counterKey, count + 1);
        return false;
    }
    store().setInt(profile_.counterKey, 0);
    return true;
}

void PlayChain::randomGame() const {
    const GameSwitches& switches = *profile_.switches;
    const std::vector<int> games = GamePick::switchedOn(switches);
    if (countsToReward()) {
        engine::Director::shared().replaceScene(profile_.reward());
        return;
    }
    // A reward turn returns before this, so "lastGame" still names the game played before the
    // reward.
    const int game = GamePick::among(games, switches, store().getInt("lastGame"));
    store().setInt("lastGame", game);
    open(game);
}

void PlayChain::open(int game) const {
    engine::Scene* scene = SetRegistry::gameScene(profile_.setWord, game);
    if (!scene) return;  // logged by the registry
    engine::Director& director = engine::Director::shared();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The flag is read through its pointer at each call, and while set it overrides the profile's
    // entrance.
    if (*profile_.fromMenu) {
        director.replaceScene(scene);
    } else if (profile_.entrance == PlayChainProfile::Entrance::SlideThenPage) {
        director.replaceScene(engine::TransitionMoveInT::create(kSlideSeconds, scene));
        audio.playEffect("page.mp3");
    } else {
        audio.playEffect("page.mp3");
        director.replaceScene(scene);
    }
    // The game reads it when it is shown, not while it is built.
    store().setInt("gameChosen", game);
}

void PlayChain::back() const {
    if (profile_.backSound) engine::AudioEngine::shared().playEffect(profile_.backSound);
    store().setInt(profile_.counterKey, 0);
    engine::Director::shared().replaceScene(profile_.titleMenu());
}
