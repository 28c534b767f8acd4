/*
 * Keeps the quiz's difficulty in the shared key-value store: reading clamps what it finds without
 * rewriting the store, and writing saves the level as given, then flushes.
 */
#include "sets/catquiz/Pemb_Difficulty.h"

#include <algorithm>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

int Pemb_Difficulty::read() {
    const int stored = engine::KeyValueStore::shared().getInt(kKey);
    const int level = std::clamp(stored, kEasiest, kHardest);
    if (level != stored) engine::log("Pemb_Difficulty: stored difficulty %d out of range; using %d", stored, level);
    return level;
}

void Pemb_Difficulty::write(int level) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    store.setInt(kKey, level);
    store.flush();
}
