#pragma once
#include <string>

// The sound files lying directly in a folder (".mp3", ".ogg" and ".wav", any case), sorted by
// name and joined by commas: what the app preloads from. A name holding a comma cannot be
// listed and is logged; an unreadable folder gives an empty list.
class SoundFileList {
public:
    static std::string of(const std::string& directory);
};
