/*
 * Runs text scripts through ScriptParser and checks the timeline each one gives. A script line is
 * a time in seconds and a step; the timeline holds events on whole frames, 60 to the second. A
 * good script has to dump exactly the expected events, and a bad one has to name its line, say why
 * and leave the timeline empty. The last test drives the clock with takeDue and shows that a
 * step's events are made only when its frame is reached.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ScriptParser.h"

namespace {

struct GoodScript {
    const char* name;
    // The window the parser is built with: window points are checked against it and design units
    // are scaled and centred into it.
    engine::Size window;
    std::string script;
    std::string timeline;  // Timeline::dump()
};

TEST(ScriptParser, StepsBecomeEventsOnWholeFrames) {
    // This is also the design size, so here design units and window points are the same and a
    // step's numbers reach the dump unchanged.
    const engine::Size base(1152, 640);
    // On the 1280 wide window the scale stays 1 and the 128 spare points are split, so design x 0
    // lands on 64; on the 840 high one 200 are spare and design y 640 lands on 740. A tap releases
    // one frame after its press. A drag of 0.05 s is 3 frames, so 30 points across make 10 a
    // frame, and its release shares the frame of the last move. 0.016 s is 0.96 frames and rounds
    // to 1.
    const std::vector<GoodScript> cases = {
        {"tap in window points", base, "1 tap window 100 200\n",
         "60 press 100.00 200.00\n61 release 100.00 200.00\n"},
        {"design units on a window twice the design size", {2304, 1280}, "0.5 tap design 576 320",
         "30 press 1152.00 640.00\n31 release 1152.00 640.00\n"},
        {"design units on a wide window are centred", {1280, 640}, "0 tap design 0 0",
         "0 press 64.00 0.00\n1 release 64.00 0.00\n"},
        {"design units on a tall window are centred", {1152, 840}, "0 tap design 1152 640",
         "0 press 1152.00 740.00\n1 release 1152.00 740.00\n"},
        {"a drag moves every frame and releases at its end", base, "2 drag window 0 0 30 60 0.05",
         "120 press 0.00 0.00\n121 move 10.00 20.00\n122 move 20.00 40.00\n123 move 30.00 60.00\n"
         "123 release 30.00 60.00\n"},
        {"times round to the nearest frame", base, "0.016 back\n1.9999 quit",
         "1 back\n120 quit\n"},
        {"bare steps, comments and blank lines", base,
         "# warm up\n\n3 back   # trailing words\n3 background\n4 foreground\n5 gate pass\n5 gate fail\n6 quit\n",
         "180 back\n180 background\n240 foreground\n300 gate pass\n300 gate fail\n360 quit\n"},
        {"a mark and a screenshot keep the rest of the line", base,
         "1 mark menu is up  \n2 screenshot /tmp/a b.png # the file\n",
         "60 mark menu is up\n120 screenshot /tmp/a b.png\n"},
        {"steps at one time keep their order", base, "1 mark first\n1 mark second\n",
         "60 mark first\n60 mark second\n"},
    };
    for (const GoodScript& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptParser::Result r = ScriptParser(c.window).parse(c.script);
        // Leaves the whole test at the first script that does not parse, as its timeline would
        // have nothing worth comparing.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.timeline.dump(), c.timeline);
    }
}

struct BadScript {
    std::string script;
    int line;
    // A piece of the message, enough to tell the reasons apart without fixing the full wording.
    const char* says;
};

TEST(ScriptParser, ABadLineIsNamedAndNothingRuns) {
    // Times may repeat but not go back. A comment is cut off before a step reads its text, so a
    // mark followed only by a comment has no text. Design points are checked after they are turned
    // into window points, and the limits themselves are allowed: 60 s is a good drag, 60.01 s is
    // not.
    const std::vector<BadScript> cases = {
        {"1 tap window 10 10\nx back", 2, "time \"x\" is not a number"},
        {"inf back", 1, "is not a number"},
        {"-1 back", 1, "before the launch"},
        {"2 back\n1 back", 2, "comes before the step above it"},
        {"1", 1, "a time without a step"},
        {"1 mark ok\n\n# fine\n1 jump", 4, "unknown step \"jump\""},
        {"1 tap window 10", 1, "tap takes window or design and X Y"},
        {"1 tap screen 1 2", 1, "coordinates are window or design"},
        {"1 tap window a 2", 1, "x \"a\" is not a number"},
        {"1 tap window 2000 10", 1, "outside the 1152x640 window"},
        {"1 tap design -100 10", 1, "outside"},
        {"1 drag window 0 0 1 1", 1, "drag takes"},
        {"1 drag window 0 0 1 1 0", 1, "a duration above 0"},
        {"1 gate open", 1, "gate takes pass or fail"},
        {"1 gate", 1, "gate takes pass or fail"},
        {"1 mark   # only a comment", 1, "mark takes a text"},
        {"1 screenshot", 1, "screenshot takes a file"},
        {"1 back now", 1, "back takes nothing more"},
        {"1 quit 2", 1, "quit takes nothing more"},
        // Bounds: a step never makes more than a minute of moves, and a run lasts at most a day.
        {"1 drag window 1 1 2 2 1000000", 1, "a drag lasts at most 60 s"},
        {"1 drag window 1 1 2 2 60.01", 1, "a drag lasts at most 60 s"},
        {"86400.5 back", 1, "past a day of app time"},
        {"1e300 back", 1, "past a day of app time"},
        {[] {
             std::string s;
             // The <= makes one line more than the limit, and that first line too many is the one
             // the error has to name.
             for (int i = 0; i <= ScriptParser::kMaxSteps; ++i) s += "1 back\n";
             return s;
         }(),
         ScriptParser::kMaxSteps + 1, "more than 100000 steps"},
    };
    for (const BadScript& c : cases) {
        // Cut to 60 characters, since the script with too many steps would flood the output of a
        // failure.
        SCOPED_TRACE(c.script.substr(0, 60));
        ScriptParser::Result r = ScriptParser(engine::Size(1152, 640)).parse(c.script);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.badLine, c.line);
        EXPECT_EQ(r.error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        EXPECT_TRUE(r.timeline.empty()) << "a bad script must run nothing, not even its good lines";
    }
}

TEST(ScriptParser, EventsAreMadeAsTheClockReachesTheirStep) {
    // A thousand taps a second apart, and a minute-long drag at the end.
    std::string script;
    // Starts at second 1, so tap i presses on frame 60 * i and releases on the frame after.
    for (int i = 1; i <= 1000; ++i) script += std::to_string(i) + " tap window 1 1\n";
    script += "1001 drag window 0 0 100 100 60\n";
    ScriptParser::Result r = ScriptParser(engine::Size(1152, 640)).parse(script);
    ASSERT_TRUE(r.ok()) << r.error;
    // size() counts the events already made and not yet taken, while empty() also has to see the
    // steps still to come.
    EXPECT_EQ(r.timeline.size(), 0u) << "nothing is made before the clock runs";
    EXPECT_EQ(r.timeline.takeDue(60).size(), 1u);  // the first press
    EXPECT_EQ(r.timeline.size(), 1u) << "only its release waits";
    // The thousand taps make 2000 events and one press is already taken. The last release is on
    // frame 60001, hence the + 1.
    EXPECT_EQ(r.timeline.takeDue(1000 * 60 + 1).size(), 1999u);
    EXPECT_TRUE(r.timeline.takeDue(1001 * 60 - 1).empty());
    EXPECT_EQ(r.timeline.takeDue(1001 * 60).size(), 1u);  // the drag's press; its moves wait
    // 60 s at 60 frames a second are 3600 moves, and the release is one more.
    EXPECT_EQ(r.timeline.size(), 3600u + 1u);
    EXPECT_FALSE(r.timeline.empty());
    // The largest frame number there is, so no event can lie beyond it.
    r.timeline.takeDue(UINT64_MAX);
    EXPECT_TRUE(r.timeline.empty());
}

}  // namespace
