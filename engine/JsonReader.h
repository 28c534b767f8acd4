#pragma once
#include <string>

#include "engine/Value.h"

namespace engine {

// Reads JSON (text tables) into a Value. A number that is an exact integer becomes Int,
// any other number Real. Input that cannot be read gives an empty dictionary and one log line.
class JsonReader {
public:
    static Value readFile(const std::string& path);
    static Value parse(const std::string& text);
    // Like parse, but silent: false (out untouched) when the text is not JSON.
    static bool tryParse(const std::string& text, Value& out);
};

}  // namespace engine
