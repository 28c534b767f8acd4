/*
 * Turns script text into a Timeline in two stages. First parse reads each line through readLine,
 * which checks it fully and appends a Step; then the finished list is handed to the timeline as a
 * source that makes events on demand. A helper that meets bad input throws BadLine, and parse
 * alone catches it and adds the line number. The source scans the list forward only, so it depends
 * on readLine refusing times that go backwards.
 */
#include "platform/ScriptParser.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// A bad line; the parse turns it into the result's error.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void expect(bool ok, const std::string& why) {
    if (!ok) throw BadLine(why);
}

// Without a "#", find gives npos and substr keeps the whole line. The cut is made at the first "#"
// anywhere, so a mark's text or a file name cannot contain one.
std::string withoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double number(const std::string& word, const char* what) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5s" leaves end on the "s" and is
    // refused. The isfinite test refuses "inf", "nan" and overflows such as "1e999", which strtod
    // accepts.
    expect(!word.empty() && *end == '\0' && std::isfinite(v), std::string(what) + " \"" + word + "\" is not a number");
    return v;
}

// Everything after the first two words (time and verb), trimmed: a file name or a mark's text.
std::string restAfterVerb(const std::string& line) {
    std::istringstream in(line);
    std::string skip;
    in >> skip >> skip;
    std::string rest;
    std::getline(in, rest);
    const size_t first = rest.find_first_not_of(" \t");
    // The "\r" is trimmed as well, so a script with Windows line ends does not get one at the end
    // of a file name.
    const size_t last = rest.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : rest.substr(first, last - first + 1);
}

}  // namespace

// One line's step: a single event, a tap at a point, or a drag to a second point.
struct ScriptParser::Step {
    enum class Shape { Single, Tap, Drag };
    uint64_t frame = 0;
    Shape shape = Shape::Single;
    HostEvent event;  // for a tap or drag, its point is where it starts
    engine::Vec2 to;
    uint64_t dragFrames = 0;

    // A tap or drag is expanded by the timeline into its several events; a single event goes in as
    // it is.
    void addTo(Timeline& t) const {
        if (shape == Shape::Tap) t.addTap(frame, event.point);
        else if (shape == Shape::Drag) t.addDrag(frame, event.point, to, dragFrames);
        else t.add(frame, event);
    }
};

// lastTime carries the previous step's time from call to call. The step is appended only at the
// very end, so a line that throws adds nothing to out.
void ScriptParser::readLine(const std::string& line, std::vector<Step>& out, double& lastTime) const {
    const std::vector<std::string> w = words(withoutComment(line));
    if (w.empty()) return;
    const double time = number(w[0], "time");
    expect(time >= 0, "time " + w[0] + " is before the launch");
    expect(time <= kMaxSeconds, "time " + w[0] + " is past a day of app time");
    // Equal times pass, and such steps keep their script order. This check keeps the list sorted
    // by frame.
    expect(time >= lastTime, "time " + w[0] + " comes before the step above it");
    lastTime = time;
    expect(w.size() >= 2, "a time without a step");
    // Tested before the append: with 99999 steps held one more fits, with 100000 the line is
    // refused.
    expect(out.size() < static_cast<size_t>(kMaxSteps), "more than " + std::to_string(kMaxSteps) + " steps");
    Step step;
    // At 60 frames a second, a time of 1.5 becomes frame 90.
    step.frame = Timeline::frameAt(time);
    const std::string& verb = w[1];
    const std::vector<std::string> args(w.begin() + 2, w.end());

    if (verb == "tap") {
        expect(args.size() == 3, "tap takes window or design and X Y");
        step.shape = Step::Shape::Tap;
        step.event.point = point(args[0], args[1], args[2]);
    } else if (verb == "drag") {
        expect(args.size() == 6, "drag takes window or design, X1 Y1 X2 Y2 and SECONDS");
        step.shape = Step::Shape::Drag;
        step.event.point = point(args[0], args[1], args[2]);
        // The one space word, args[0], applies to both ends of the drag.
        step.to = point(args[0], args[3], args[4]);
        const double seconds = number(args[5], "duration");
        expect(seconds > 0, "a drag needs a duration above 0");
        expect(seconds <= kMaxDragSeconds, "a drag lasts at most " + std::to_string(static_cast<int>(kMaxDragSeconds)) + " s");
        // A very short drag can round to 0 frames, as 0.001 s does (0.06 of a frame); addDrag
        // raises that to 1.
        step.dragFrames = Timeline::frameAt(seconds);
    } else if (verb == "gate") {
        expect(args.size() == 1 && (args[0] == "pass" || args[0] == "fail"), "gate takes pass or fail");
        step.event.kind = args[0] == "pass" ? HostEvent::Kind::GatePass : HostEvent::Kind::GateFail;
    } else if (verb == "screenshot" || verb == "mark") {
        const bool mark = verb == "mark";
        // Taken from the line and not from args, because splitting into words would lose the
        // spacing inside a text or file name.
        step.event.text = restAfterVerb(withoutComment(line));
        expect(!step.event.text.empty(), mark ? "mark takes a text" : "screenshot takes a file");
        step.event.kind = mark ? HostEvent::Kind::Mark : HostEvent::Kind::Screenshot;
    } else {
        static const std::pair<const char*, HostEvent::Kind> kBare[] = {
            {"back", HostEvent::Kind::Back},
            {"background", HostEvent::Kind::Background},
            {"foreground", HostEvent::Kind::Foreground},
            {"quit", HostEvent::Kind::Quit},
        };
        const auto bare = std::find_if(std::begin(kBare), std::end(kBare), [&](const auto& b) { return verb == b.first; });
        if (bare == std::end(kBare)) throw BadLine("unknown step \"" + verb + "\"");
        expect(args.empty(), verb + " takes nothing more");
        step.event.kind = bare->second;
    }
    out.push_back(std::move(step));
}

engine::Vec2 ScriptParser::point(const std::string& space, const std::string& x, const std::string& y) const {
    expect(space == "window" || space == "design", "coordinates are window or design, not \"" + space + "\"");
    const engine::Vec2 given(static_cast<float>(number(x, "x")), static_cast<float>(number(y, "y")));
    // Design points are converted before the bounds check, so they are judged by where they land
    // in the window, while the error quotes the numbers as the script gave them.
    const engine::Vec2 p = space == "design" ? space_.toWindow(given) : given;
    if (!space_.containsWindowPoint(p)) {
        std::ostringstream why;
        why << space << " point (" << x << ", " << y << ") is outside the " << space_.window().width << "x"
            << space_.window().height << " window";
        throw BadLine(why.str());
    }
    return p;
}

ScriptParser::Result ScriptParser::parse(const std::string& text) const {
    Result result;
    // Shared because the source made below outlives this call; copies of that source then use one
    // list.
    auto steps = std::make_shared<std::vector<Step>>();
    double lastTime = 0;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number matches the line in the script file.
        ++number;
        try {
            readLine(line, *steps, lastTime);
        } catch (const BadLine& bad) {
            result.badLine = number;
            result.error = "line " + std::to_string(number) + ": " + bad.what();
            return result;
        }
    }
    // Each step's events are made when the clock reaches the step.
    result.timeline.setSource([steps, next = size_t{0}](Timeline& into, uint64_t upTo) mutable {
        // next lives on between calls, so each step is added once. With steps at frames 0, 60 and
        // 90, a call with upTo 60 adds the first two and leaves next at 2.
        for (; next < steps->size() && (*steps)[next].frame <= upTo; ++next) (*steps)[next].addTo(into);
        // False once the last step is handed over, which lets the timeline drop the source.
        return next < steps->size();
    });
    return result;
}
