/*
 * Reads a stored bool and writes back its opposite, so successive calls alternate.
 */
#include "shell/AlternatingChoice.h"

#include "engine/KeyValueStore.h"

bool AlternatingChoice::take(const std::string& key) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    const bool choice = store.getBool(key);
    store.setBool(key, !choice);
    return choice;
}
