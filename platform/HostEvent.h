#pragma once
#include <string>

#include "engine/Geometry.h"

// One thing a script or the monkey does to the app at a host frame.
struct HostEvent {
    enum class Kind { Press, Move, Release, Back, Background, Foreground, GatePass, GateFail, Screenshot, Mark, Quit };

    Kind kind = Kind::Mark;
    engine::Vec2 point;  // Press, Move, Release: window points, origin lower left
    std::string text;    // Screenshot: the file; Mark: the text

    // One line, "press 300 200" or "mark menu up", for logs and comparing runs.
    std::string describe() const;
};
