/*
 * Routes each SDL event to the matching HostInput call, with window and key events going through
 * their own handlers. The state that ties the mouse events together is pressed_: it is true from a
 * press until its release or cancel, and motion or release outside that span is dropped. A quit
 * request only sets a flag for the caller to read.
 */
#include "platform/SdlInputMapper.h"

#include "platform/HostInput.h"

// In a window 600 high, SDL's y of 10 from the top becomes 590 from the bottom.
engine::Vec2 SdlInputMapper::flipped(int x, int y) const {
    return {static_cast<float>(x), window_.height - static_cast<float>(y)};
}

bool SdlInputMapper::inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < window_.width && y < window_.height;
}

// Does nothing when no touch is under way, so callers need not check first.
void SdlInputMapper::cancelPress() {
    if (!pressed_) return;
    pressed_ = false;
    input_.cancel();
}

void SdlInputMapper::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // A press can arrive while the last one still counts as held; ending that one first
            // keeps the input from getting two presses in a row.
            if (pressed_) cancelPress();
            pressed_ = true;
            input_.press(flipped(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (!pressed_) return;
            if (inside(event.motion.x, event.motion.y))
                input_.move(flipped(event.motion.x, event.motion.y));
            else
                cancelPress();
            return;
        case SDL_MOUSEBUTTONUP:
            // The button coming up after a cancel ends here, so a touch is not both cancelled and
            // released.
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return;
            pressed_ = false;
            input_.release(flipped(event.button.x, event.button.y));
            return;
        case SDL_WINDOWEVENT: handleWindow(event.window); return;
        case SDL_KEYDOWN: handleKey(event.key); return;
        case SDL_QUIT: quit_ = true; return;
        default: return;
    }
}

void SdlInputMapper::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_FOCUS_LOST: cancelPress(); return;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Ends the touch before the app goes to the background.
            cancelPress();
            input_.background();
            return;
        case SDL_WINDOWEVENT_RESTORED: input_.foreground(); return;
        default: return;
    }
}

void SdlInputMapper::handleKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    const SDL_Keycode key = e.keysym.sym;
    if (key >= SDLK_0 && key <= SDLK_9) {
        input_.typeDigit(key - SDLK_0);
    } else if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        input_.typeDigit(key - SDLK_KP_1 + 1);
    } else if (key == SDLK_KP_0) {
        // SDL numbers the keypad keys 1 to 9 and then 0, so 0 falls outside the range above.
        input_.typeDigit(0);
    } else if (key == SDLK_BACKSPACE) {
        input_.erase();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input_.submit();
    } else if (key == SDLK_ESCAPE) {
        input_.back();
    } else if (key == kBackgroundKey) {
        cancelPress();
        input_.switchBackground();
    }
}
