/*
 * Maps game numbers to bools in the shared store; no state is cached, so each query or count reads
 * the store anew.
 */
#include "shell/GameSwitches.h"

#include <utility>

#include "engine/KeyValueStore.h"

GameSwitches::GameSwitches(std::string prefix, int first, int last)
    : prefix_(std::move(prefix)), first_(first), last_(last) {}

// The prefix "home_options_" and game 3 give "home_options_3"; another format would miss the
// choices already stored.
std::string GameSwitches::key(int game) const { return prefix_ + std::to_string(game); }

bool GameSwitches::isOn(int game) const { return engine::KeyValueStore::shared().getBool(key(game)); }

void GameSwitches::set(int game, bool on) const {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setBool(key(game), on);
    store.flush();
}

int GameSwitches::countOn() const {
    int on = 0;
    for (int game = first_; game <= last_; ++game)
        if (isOn(game)) ++on;
    return on;
}
