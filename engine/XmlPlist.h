#pragma once
#include <string>

#include "engine/Value.h"

namespace engine {

// The XML property-list format read through libplist into a Value. What libplist would
// mishandle is refused first: a NUL byte (XML holds none), nesting past the reader's depth, or
// more elements than its node budget. Strings and data are read with their lengths.
class XmlPlist {
public:
    // False, with the reason, when the bytes are not a well-formed XML property list.
    static bool parse(const std::string& bytes, Value& out, std::string& why);
};

}  // namespace engine
