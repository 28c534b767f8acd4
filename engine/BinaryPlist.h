#pragma once
#include <string>

#include "engine/Value.h"

namespace engine {

// The binary property-list format ("bplist00") read into a Value with every length taken from
// the file, so strings and keys keep whatever they hold, U+0000 included. Objects that refer to
// themselves, nest too deep or would expand past the reader's budgets (shared objects are
// copied out once per use) make the file damaged, as does any offset or count outside it.
class BinaryPlist {
public:
    // False, with the reason, when the bytes are not a well-formed binary property list.
    static bool parse(const std::string& bytes, Value& out, std::string& why);
};

}  // namespace engine
