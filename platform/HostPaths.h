#pragma once
#include <string>

// Where the host finds its folders when the command line does not say.
class HostPaths {
public:
    static constexpr const char* kAppName = "lettergarden";

    // The given folder; else "assets" beside the program when it exists; else the source
    // tree's "assets" (which may not exist: every picture is then a placeholder).
    static std::string assets(const std::string& given, const std::string& programDirectory);
    // The given folder; else $XDG_CONFIG_HOME/lettergarden (an absolute XDG_CONFIG_HOME only),
    // else ~/.config/lettergarden; empty when no home is known.
    static std::string store(const std::string& given);
    // The running program's folder.
    static std::string programDirectory();
};
