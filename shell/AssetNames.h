#pragma once
#include <string>

#include "engine/NameResolver.h"

// Puts the asset prefix (the set word under "active_game", read at every call) and "_" in front
// of the names asked of picture-from-file creation and of the audio calls. Pictures whose
// names hold "General_" or "data/user" are read as they stand; sounds always get the prefix.
class AssetNames {
public:
    static std::string resolve(engine::NameUse use, const std::string& name);
    // Installs resolve as the engine's name hook.
    static void install();
};
