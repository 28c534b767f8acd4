#pragma once
#include <string>

#include "engine/Value.h"

namespace engine {

// Reads XML and binary property lists (sprite sheets, particle files, path files) into a Value.
// Integers become Int, reals Real, dates Real (seconds since 2001-01-01), data a String of its
// bytes. Input that cannot be read gives an empty dictionary and one log line, never a throw.
class PlistReader {
public:
    static Value readFile(const std::string& path);
    static Value readData(const std::string& bytes);
};

}  // namespace engine
