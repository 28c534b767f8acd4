#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/DesignSpace.h"
#include "platform/Timeline.h"

// Reads a run script: one step a line, "TIME VERB ARGS", TIME in seconds of app time since
// launch; "#" starts a comment. Taps and drags become presses, moves and releases on whole
// frames, made when the clock reaches each step; design coordinates are turned into window
// points for the given window. A script holds at most kMaxSteps steps, none later than
// kMaxSeconds, and a drag lasts at most kMaxDragSeconds; a line past them is a bad line.
class ScriptParser {
public:
    static constexpr int kMaxSteps = 100000;
    static constexpr double kMaxSeconds = 24 * 60 * 60;
    static constexpr double kMaxDragSeconds = 60;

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
    struct Step;
    // Adds one line's step, if it has one; throws the reason for a bad line.
    void readLine(const std::string& line, std::vector<Step>& out, double& lastTime) const;
    engine::Vec2 point(const std::string& space, const std::string& x, const std::string& y) const;

    DesignSpace space_;
};
