#pragma once
#include <cstddef>
#include <string>

#include "engine/Value.h"

namespace engine {

// Reads XML and binary property lists (sprite sheets, particle files, path files) into a Value.
// Integers become Int, reals Real, dates Real (seconds since 2001-01-01), data a String of its
// bytes; strings and keys are read whole, with their lengths. Input that cannot be read or is
// damaged gives an empty dictionary and one log line, never a throw or an abort.
class PlistReader {
public:
    // Bounds on what one file may hold; past them it is damaged.
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxNodes = size_t{1} << 18;
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    static Value readFile(const std::string& path);
    static Value readData(const std::string& bytes);
};

}  // namespace engine
