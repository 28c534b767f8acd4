#pragma once
#include <SDL.h>

#include "engine/Geometry.h"

class HostInput;

// Turns SDL events into host input. The left mouse button and the motion while it is held are
// one touch, y flipped to the lower-left origin; leaving the window or losing the focus while
// it is held cancels the touch. Escape is the back key; minimising and restoring the window,
// and the debug key, are background and foreground; digits, Backspace and Enter go to the
// parent gate. Key repeats are ignored.
class SdlInputMapper {
public:
    static constexpr SDL_Keycode kBackgroundKey = SDLK_F9;

    SdlInputMapper(HostInput& input, const engine::Size& window) : input_(input), window_(window) {}

    void handle(const SDL_Event& event);
    bool quitRequested() const { return quit_; }

private:
    engine::Vec2 flipped(int x, int y) const;
    bool inside(int x, int y) const;
    void handleWindow(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e);
    void cancelPress();

    HostInput& input_;
    engine::Size window_;
    bool pressed_ = false;
    bool quit_ = false;
};
