#pragma once
#include <functional>
#include <string>
#include <vector>

// Opens links for the app: only http, https and mailto links that carry an address, made safe
// with PercentEncoding::link, handed to xdg-open as its one argument. A mail link holds one
// plain address and no query but its subject. The program is started directly (posix_spawnp),
// never through a shell.
class LinkOpener {
public:
    // Starts a program with these arguments (the first is the program); false when it could
    // not be started.
    using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

    // Starts the program and reaps it as soon as it has finished.
    static bool spawnDetached(const std::vector<std::string>& argv);

    explicit LinkOpener(Spawn spawn = spawnDetached) : spawn_(std::move(spawn)) {}

    // True when the link was handed over; false, with one log line, when it was refused or
    // xdg-open could not be started.
    bool open(const std::string& link);

    // The link as it would be handed over, or empty (with the reason) when it is refused.
    static std::string checked(const std::string& link, std::string& reason);

private:
    Spawn spawn_;
};
