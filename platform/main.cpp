/*
 * Parses the arguments, then does one of three things: prints the usage, lists the screens that
 * can be opened, or runs the host and returns its result. Help is tested first, so it wins over a
 * listing.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/DesktopHost.h"
#include "platform/HostOptions.h"
#include "platform/ScreenOpener.h"
#include "sets/SetCatalog.h"
#include "shell/SetRegistry.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    // argv + 1 leaves out the program's name.
    if (!CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "lettergarden: %s\n%s", error.c_str(), CommandLine::usage().c_str());
        return DesktopHost::kBadInput;
    }
    if (options.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (options.listScreens) {
        // The listing asks the registry, which has to be filled first; no host is started for it.
        SetCatalog::registerAll();
        for (const std::string& screen : ScreenOpener::reachable()) std::puts(screen.c_str());
        SetRegistry::clear();
        return 0;
    }
    return DesktopHost::run(options);
}
