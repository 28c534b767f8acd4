/*
 * Turns property list bytes, from a file or from memory, into a Value, choosing the binary or the
 * XML parser by how the bytes begin.
 */
#include "engine/PlistReader.h"

#include "engine/BinaryPlist.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/XmlPlist.h"

namespace engine {

namespace {

bool parse(const std::string& bytes, Value& out, std::string& why) {
    if (bytes.empty()) {
        why = "empty";
        return false;
    }
    // Input shorter than six bytes compares unequal and goes to the XML parser.
    if (bytes.compare(0, 6, "bplist") == 0) return BinaryPlist::parse(bytes, out, why);
    return XmlPlist::parse(bytes, out, why);
}

}  // namespace

Value PlistReader::readFile(const std::string& path) {
    std::string bytes, why;
    Value v;
    // A failed read skips the parse, so why holds the reason of the step that failed.
    if (!FileUtils::readPath(path, bytes, &why) || !parse(bytes, v, why)) {
        log("PlistReader: cannot read %s (%s)", path.c_str(), why.c_str());
        return Value(Value::Dictionary());
    }
    return v;
}

Value PlistReader::readData(const std::string& bytes) {
    std::string why;
    Value v;
    if (!parse(bytes, v, why)) {
        log("PlistReader: cannot read %zu bytes of data (%s)", bytes.size(), why.c_str());
        return Value(Value::Dictionary());
    }
    return v;
}

}  // namespace engine
