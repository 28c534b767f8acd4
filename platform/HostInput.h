#pragma once
#include "engine/Geometry.h"

// What the person at the desktop (or a script standing in for them) does, in the host's terms.
// Points are window points with the origin at the lower left, as the engine's touches.
class HostInput {
public:
    virtual ~HostInput() = default;

    virtual void press(const engine::Vec2& window) = 0;
    virtual void move(const engine::Vec2& window) = 0;
    virtual void release(const engine::Vec2& window) = 0;
    virtual void cancel() = 0;
    virtual void back() = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // The debug key: to the background, or back from it.
    virtual void switchBackground() = 0;
    virtual void typeDigit(int digit) = 0;
    virtual void erase() = 0;
    virtual void submit() = 0;
};
