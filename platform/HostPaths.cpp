/*
 * Picks the host's folders by trying candidates in a fixed order; a folder given by the caller
 * wins without being checked.
 */
#include "platform/HostPaths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string HostPaths::assets(const std::string& given, const std::string& programDirectory) {
    if (!given.empty()) return given;
    std::error_code ec;
    const fs::path beside = fs::path(programDirectory) / "assets";
    if (!programDirectory.empty() && fs::is_directory(beside, ec)) return beside.string();
    return (fs::path(LG_SOURCE_DIR) / "assets").string();
}

std::string HostPaths::store(const std::string& given) {
    if (!given.empty()) return given;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored, so this variable cannot tie the store to the working directory.
    if (config && config[0] == '/') return (fs::path(config) / kAppName).string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".config" / kAppName).string();
    return "";
}

std::string HostPaths::programDirectory() {
    std::error_code ec;
    // On Linux this links to the running binary; a failed read returns "", which makes assets()
    // skip the folder beside the program.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? "" : exe.parent_path().string();
}
