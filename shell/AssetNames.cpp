/*
 * Prefixes asset names with the active set's word, so one name can mean a different file in each
 * set.
 */
#include "shell/AssetNames.h"

#include "engine/KeyValueStore.h"

std::string AssetNames::resolve(engine::NameUse use, const std::string& name) {
    if (use == engine::NameUse::Picture &&
        (name.find("data/user") != std::string::npos || name.find("General_") != std::string::npos))
        return name;
    // With "General" active, "click.mp3" becomes "General_click.mp3".
    return engine::KeyValueStore::shared().getString("active_game") + "_" + name;
}

void AssetNames::install() { engine::NameResolver::install(&AssetNames::resolve); }
