/*
 * Reads the stored level afresh at each call, caching nothing.
 */
#include "sets/numbers/NumbersDifficulty.h"

#include "engine/KeyValueStore.h"

bool NumbersDifficulty::isAdvanced() { return engine::KeyValueStore::shared().getInt(kKey) != 0; }
