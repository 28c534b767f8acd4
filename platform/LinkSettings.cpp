/*
 * Reads the links file into the shared LinkAddresses table. load() clears the table before it
 * touches the file, so addresses from an earlier load do not survive a failed read. Each line is
 * then judged by itself, and a bad one does not stop those after it.
 */
#include "platform/LinkSettings.h"

#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "shell/LinkAddresses.h"

namespace {

std::string trimmed(const std::string& s) {
    // "\r" counts as blank, so files with Windows line endings read the same.
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

void LinkSettings::load(const std::string& path) {
    LinkAddresses::clear();
    std::string text, why;
    if (!engine::FileUtils::readPath(path, text, &why)) {
        if (why == "missing")
            engine::log("links: no settings file at %s; every link address is empty", path.c_str());
        else
            engine::log("links: %s cannot be read (%s); every link address is empty", path.c_str(), why.c_str());
        return;
    }
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        const std::string name = trimmed(line.substr(0, eq));
        if (eq == std::string::npos || !LinkAddresses::isKnown(name)) {
            engine::log("links: %s line %d skipped: not \"name = address\" with a known name", path.c_str(), number);
            continue;
        }
        LinkAddresses::set(name, trimmed(line.substr(eq + 1)));
    }
}
