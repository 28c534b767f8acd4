#pragma once
#include <functional>

// Keeps background and foreground paired: the app hears background only while in the
// foreground and foreground only while in the background, whatever the window reports. Going
// to the background flushes the store first.
class LifecyclePairing {
public:
    LifecyclePairing(std::function<void()> toBackground, std::function<void()> toForeground)
        : toBackground_(std::move(toBackground)), toForeground_(std::move(toForeground)) {}

    void background();
    void foreground();
    bool inBackground() const { return inBackground_; }

private:
    std::function<void()> toBackground_;
    std::function<void()> toForeground_;
    bool inBackground_ = false;
};
