/*
 * Turns an event into text, choosing by its kind which of point and text is used; the other field
 * is ignored.
 */
#include "platform/HostEvent.h"

#include <cstdio>

namespace {

std::string withPoint(const char* verb, const engine::Vec2& p) {
    char buf[96];
    // Two decimals always, so equal points read the same: (300, 200) gives "press 300.00 200.00".
    std::snprintf(buf, sizeof buf, "%s %.2f %.2f", verb, p.x, p.y);
    return buf;
}

}  // namespace

std::string HostEvent::describe() const {
    // No default case, so a compiler can warn when a new kind is left out.
    switch (kind) {
        case Kind::Press: return withPoint("press", point);
        case Kind::Move: return withPoint("move", point);
        case Kind::Release: return withPoint("release", point);
        case Kind::Back: return "back";
        case Kind::Background: return "background";
        case Kind::Foreground: return "foreground";
        case Kind::GatePass: return "gate pass";
        case Kind::GateFail: return "gate fail";
        case Kind::Screenshot: return "screenshot " + text;
        case Kind::Mark: return "mark " + text;
        case Kind::Quit: return "quit";
    }
    // Reached only by a value outside the enum.
    return "?";
}
