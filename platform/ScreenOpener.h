#pragma once
#include <string>
#include <vector>

// The door of --open: when the logo scene hands over, the asked screen replaces the one the
// logo chose, which is then never entered. The screens are the hub ("hub") and the title menus
// the hub's cards open, by their names in the registry (the set words, and "Sulo2" for the
// numbers set's second menu).
class ScreenOpener {
public:
    static const std::vector<std::string>& screens();
    static bool isKnown(const std::string& screen);
    // The screens that are there to open: the hub and the title menus registered so far.
    static std::vector<std::string> reachable();

    explicit ScreenOpener(std::string screen) : screen_(std::move(screen)) {}

    // Call after every frame; acts once, at the frame in which the logo handed over.
    void afterFrame();
    bool done() const { return done_; }

private:
    std::string screen_;
    bool done_ = false;
};
