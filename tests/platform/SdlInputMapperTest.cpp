/*
 * Hands SdlInputMapper SDL events built by hand and compares the HostInput calls it makes with the
 * expected ones. RecordedInput stands at the receiving end and turns each call into a short
 * string, so a case is just a list of events and a list of strings. The mapper remembers between
 * events whether a press is open, which is why the order of events within a case matters. A
 * request to quit is not such a call but a flag read from the mapper.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/HostInput.h"
#include "platform/SdlInputMapper.h"

namespace {

// Writes down every call, points as whole numbers.
class RecordedInput : public HostInput {
public:
    // In the order they came. The whole list is compared, so a call too many, one missing or two
    // swapped all fail a case.
    std::vector<std::string> calls;

    void press(const engine::Vec2& p) override { point("press", p); }
    void move(const engine::Vec2& p) override { point("move", p); }
    void release(const engine::Vec2& p) override { point("release", p); }
    void cancel() override { calls.push_back("cancel"); }
    void back() override { calls.push_back("back"); }
    void background() override { calls.push_back("background"); }
    void foreground() override { calls.push_back("foreground"); }
    void switchBackground() override { calls.push_back("switch"); }
    void typeDigit(int d) override { calls.push_back("digit " + std::to_string(d)); }
    void erase() override { calls.push_back("erase"); }
    void submit() override { calls.push_back("submit"); }

private:
    void point(const char* what, const engine::Vec2& p) {
        char buf[64];
        // The points arrive already flipped to the engine's y, and %.0f drops the decimals so that
        // the expected strings stay plain.
        std::snprintf(buf, sizeof buf, "%s %.0f %.0f", what, p.x, p.y);
        calls.push_back(buf);
    }
};

// Here which is the mouse button. SDL's own field of that name in the event is the id of the
// mouse, and it is not set.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event down(int x, int y, Uint8 which = SDL_BUTTON_LEFT) { return button(SDL_MOUSEBUTTONDOWN, x, y, which); }
SDL_Event up(int x, int y, Uint8 which = SDL_BUTTON_LEFT) { return button(SDL_MOUSEBUTTONUP, x, y, which); }

// Carries no button state, so whether a motion is a drag can only be known from the presses
// handled before it.
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// All window changes share one SDL event type; what says which change it was.
SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// With repeat set, the event is one the keyboard sends again while the key is held down.
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> calls;
};

TEST(SdlInputMapper, MouseKeysAndWindowBecomeHostInput) {
    // A 1152×640 window: SDL's y = 0 is the top row, the engine's y = 640.
    const std::vector<Case> cases = {
        {"press, drag, release with y flipped",
         {down(10, 20), motion(30, 40), motion(31, 41), up(31, 41)},
         {"press 10 620", "move 30 600", "move 31 599", "release 31 599"}},
        {"motion with nothing pressed is no touch", {motion(5, 5), up(5, 5)}, {}},
        {"leaving the window while pressed cancels; the release is then nobody's",
         {down(100, 100), window(SDL_WINDOWEVENT_LEAVE), motion(110, 100), up(110, 100)},
         {"press 100 540", "cancel"}},
        {"leaving with nothing pressed does nothing", {window(SDL_WINDOWEVENT_LEAVE)}, {}},
        {"a drag out of the window cancels", {down(5, 5), motion(-1, 5)}, {"press 5 635", "cancel"}},
        {"a drag off the bottom edge cancels", {down(5, 5), motion(5, 640)}, {"press 5 635", "cancel"}},
        {"losing the focus while pressed cancels", {down(1, 1), window(SDL_WINDOWEVENT_FOCUS_LOST)},
         {"press 1 639", "cancel"}},
        {"other buttons are no touch", {down(1, 1, SDL_BUTTON_RIGHT), up(1, 1, SDL_BUTTON_RIGHT)}, {}},
        {"a second press cancels the first", {down(1, 1), down(2, 2)}, {"press 1 639", "cancel", "press 2 638"}},
        {"Escape is back, its repeats are not", {key(SDLK_ESCAPE), key(SDLK_ESCAPE, true)}, {"back"}},
        {"minimise and restore",
         {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
         {"background", "foreground"}},
        {"minimising while pressed cancels first",
         {down(1, 1), window(SDL_WINDOWEVENT_MINIMIZED), up(1, 1)},
         {"press 1 639", "cancel", "background"}},
        {"the debug key switches", {key(SdlInputMapper::kBackgroundKey), key(SdlInputMapper::kBackgroundKey)},
         {"switch", "switch"}},
        {"digits from both rows, erase and both Enters",
         {key(SDLK_4), key(SDLK_0), key(SDLK_KP_7), key(SDLK_KP_0), key(SDLK_BACKSPACE), key(SDLK_RETURN),
          key(SDLK_KP_ENTER), key(SDLK_a)},
         {"digit 4", "digit 0", "digit 7", "digit 0", "erase", "submit", "submit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, as a press left open by one would change what the next one's events
        // mean. The recorder is declared first and so outlives the mapper that calls it.
        RecordedInput input;
        SdlInputMapper mapper(input, engine::Size(1152, 640));
        for (const SDL_Event& e : c.events) mapper.handle(e);
        EXPECT_EQ(input.calls, c.calls);
        // Nothing in the table asks to quit, Escape and minimising included.
        EXPECT_FALSE(mapper.quitRequested());
    }
}

TEST(SdlInputMapper, ClosingTheWindowAsksToQuit) {
    RecordedInput input;
    SdlInputMapper mapper(input, engine::Size(1152, 640));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    mapper.handle(quit);
    EXPECT_TRUE(mapper.quitRequested());
}

}  // namespace
