#pragma once
#include <string>

#include "engine/Geometry.h"
#include "platform/DesignSpace.h"
#include "platform/Timeline.h"

// Reads a run script: one step a line, "TIME VERB ARGS", TIME in seconds of app time since
// launch; "#" starts a comment. Taps and drags become presses, moves and releases on whole
// frames; design coordinates are turned into window points for the given window.
class ScriptParser {
public:
    struct Result {
        Timeline timeline;
        int badLine = 0;    // 0 when every line was good
        std::string error;  // "line 4: ..." for the first bad line
        bool ok() const { return badLine == 0; }
    };

    explicit ScriptParser(const engine::Size& window) : space_(window) {}

    // The first bad line stops the parse and leaves the timeline empty, so nothing of a bad
    // script ever runs.
    Result parse(const std::string& text) const;

private:
    // Adds one line's events; throws the reason for a bad line.
    void readLine(const std::string& line, Timeline& out, double& lastTime) const;
    engine::Vec2 point(const std::string& space, const std::string& x, const std::string& y) const;

    DesignSpace space_;
};
