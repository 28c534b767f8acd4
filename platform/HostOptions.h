#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/StoreAssignment.h"

// What the command line asked of the host. Empty texts mean "the default".
struct HostOptions {
    std::string assets;
    std::string store;
    std::string links;     // the link settings file; default: in the store folder
    engine::Size window{1152, 640};
    std::string language;  // one of the twelve codes; default: from the locale
    bool headless = false;
    std::string script;
    std::optional<uint64_t> monkeySeed;
    int monkeyEvents = 0;
    std::optional<uint64_t> seed;  // the app's arc4random draws
    std::string screenshot;  // written at exit
    double seconds = 0;      // quit after this much app time; 0: no limit
    std::string open;        // the screen to open after the logo
    std::vector<StoreAssignment> storeValues;
    bool help = false;
    bool listScreens = false;  // --screens
    std::vector<std::string> arguments;  // as given, to say how to replay a run
};
