#pragma once
#include <string>
#include <vector>

#include "platform/HostOptions.h"

// The host's options: "--name VALUE" or "--name=VALUE".
class CommandLine {
public:
    // False with a message naming the bad argument; out is then incomplete.
    static bool parse(const std::vector<std::string>& args, HostOptions& out, std::string& error);
    static std::string usage();
    // The program's command line with these arguments, quoted for a shell where needed.
    static std::string asText(const std::vector<std::string>& args);
};
