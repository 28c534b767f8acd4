/*
 * Builds the run's timeline from the monkey or a script; the monkey wins when both are given.
 */
#include "platform/RunTimeline.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "platform/HostOptions.h"
#include "platform/Monkey.h"
#include "platform/ScriptParser.h"

bool RunTimeline::make(const HostOptions& options, Timeline& out) {
    // Emptied first, so a failed read or parse leaves no old events behind.
    out = Timeline();
    if (options.monkeySeed) {
        out = Monkey(*options.monkeySeed, options.window).generate(options.monkeyEvents);
        return true;
    }
    // With neither source the timeline stays empty, and that is a success, not an error.
    if (options.script.empty()) return true;
    std::string text, why;
    if (!engine::FileUtils::readPath(options.script, text, &why)) {
        engine::log("script %s: cannot be read (%s)", options.script.c_str(), why.c_str());
        return false;
    }
    ScriptParser::Result parsed = ScriptParser(options.window).parse(text);
    if (!parsed.ok()) {
        engine::log("script %s: %s; nothing was run", options.script.c_str(), parsed.error.c_str());
        return false;
    }
    out = std::move(parsed.timeline);
    return true;
}
