#pragma once
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

// The mouse's one touch on the engine's dispatcher: a press begins it, moves move it, a
// release ends it and a cancel cancels it. Steps out of turn (a move with nothing pressed)
// are dropped; a press while one is down cancels the old one first.
class PointerTouch {
public:
    void press(const engine::Vec2& window);
    void move(const engine::Vec2& window);
    void release(const engine::Vec2& window);
    void cancel();
    bool isDown() const { return static_cast<bool>(touch_); }

private:
    engine::RefPtr<engine::Touch> touch_;
};
