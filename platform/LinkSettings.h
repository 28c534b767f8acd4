#pragma once
#include <string>

// The host's link settings: a small text file of "name = address" lines, one for each name of
// LinkAddresses; a line starting with "#" is a comment ("#" inside an address is its own).
class LinkSettings {
public:
    static constexpr const char* kFileName = "links.conf";

    // Fills LinkAddresses from the file, every address empty first. A missing file leaves them
    // all empty (one log line); a line that is not "name = address" with a known name is
    // logged and skipped.
    static void load(const std::string& path);
};
