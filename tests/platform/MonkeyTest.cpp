/*
 * Checks the random input generator by dumping its timeline as text and by playing it. The same
 * seed must give the same events, the events must stay in the window and in frame order, and a run
 * ends with a quit. The last test feeds whole runs through HostLoop and InputRouter while a parent
 * gate is kept up, and expects that neither the gate nor the app behind it is reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "harness/EngineHarness.h"
#include "platform/AppInputRecorder.h"
#include "platform/HostLoop.h"
#include "platform/InputRouter.h"
#include "platform/LifecyclePairing.h"
#include "platform/Monkey.h"
#include "platform/ParentGateDialog.h"
#include "platform/SettingsNotice.h"

namespace {

const engine::Size kWindow(1152, 640);

struct Line {
    uint64_t frame;
    std::string verb;
    float x = 0, y = 0;
};

std::vector<Line> lines(Timeline t) {
    std::vector<Line> out;
    std::istringstream in(t.dump());
    for (std::string text; std::getline(in, text);) {
        std::istringstream words(text);
        Line l;
        words >> l.frame >> l.verb;
        // Gate events have a second word, joined here to give verbs such as "gate fail" that the
        // tests compare as one string.
        if (l.verb == "gate") {
            std::string what;
            words >> what;
            l.verb += " " + what;
        } else {
            // Verbs without a position, such as "back" or "quit", leave nothing to read, and x and
            // y stay 0.
            words >> l.x >> l.y;
        }
        out.push_back(l);
    }
    return out;
}

TEST(Monkey, TheSameSeedGivesTheSameEventsAndAnotherSeedOthers) {
    const std::string a = Monkey(42, kWindow).generate(500).dump();
    EXPECT_EQ(a, Monkey(42, kWindow).generate(500).dump());
    EXPECT_NE(a, Monkey(43, kWindow).generate(500).dump());
    // A longer run of the same seed begins with the shorter run's events (its quit aside).
    const std::string events = a.substr(0, a.rfind('\n', a.size() - 2) + 1);
    // The prefix drops the quit line, whose frame depends on the run's length. Searching from
    // size() - 2 steps over the final newline: in "5 back\\n9 quit\\n" it finds the newline after
    // "back" and keeps the first line only.
    EXPECT_EQ(Monkey(42, kWindow).generate(600).dump().compare(0, events.size(), events), 0);
}

TEST(Monkey, ARunOfAMillionEventsIsMadeAsTheClockGoes) {
    Timeline t = Monkey(5, kWindow).generate(1000000);
    // Nothing is queued up front; takeDue() makes the events as the frames pass, so memory does
    // not grow with the event count.
    EXPECT_EQ(t.size(), 0u);
    for (uint64_t frame = 0; frame < 60 * 60; ++frame) {
        t.takeDue(frame);
        // What waits is the rest of the action under way: at most a 40-frame drag.
        ASSERT_LE(t.size(), 42u) << frame;
    }
    // After 3600 frames a million events cannot be used up, so an empty timeline here would mean
    // that generation had stopped early.
    EXPECT_FALSE(t.empty());
}

TEST(Monkey, EventsAreCountedInTheWindowInOrderAndEndWithAQuit) {
    const int count = 2000;
    const std::vector<Line> all = lines(Monkey(7, kWindow).generate(count));
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().verb, "quit");
    int started = 0, presses = 0, releases = 0, backgrounds = 0, foregrounds = 0;
    uint64_t previous = 0;
    for (const Line& l : all) {
        EXPECT_GE(l.frame, previous);
        previous = l.frame;
        EXPECT_NE(l.verb, "gate pass");
        if (l.verb == "press" || l.verb == "move" || l.verb == "release") {
            EXPECT_GE(l.x, 0);
            EXPECT_GE(l.y, 0);
            EXPECT_LT(l.x, kWindow.width);
            EXPECT_LT(l.y, kWindow.height);
        }
        presses += l.verb == "press";
        releases += l.verb == "release";
        backgrounds += l.verb == "background";
        foregrounds += l.verb == "foreground";
        // One count per action: a drag counts at its press, and a background with its foreground
        // counts once. Moves, releases and foregrounds belong to an action already counted.
        started += l.verb == "press" || l.verb == "back" || l.verb == "background" || l.verb == "gate fail";
    }
    EXPECT_EQ(started, count);
    EXPECT_EQ(presses, releases);
    EXPECT_EQ(backgrounds, foregrounds);
    for (const char* kind : {"press", "back", "background", "gate fail"})
        EXPECT_GT(std::count_if(all.begin(), all.end(), [&](const Line& l) { return l.verb == kind; }), 0) << kind;
}

// The monkey's whole run against a gate that is always up: it never gets through.
class MonkeyAtTheGate : public testing_support::EngineHarness {};

TEST_F(MonkeyAtTheGate, MonkeyInputNeverPassesTheGate) {
    platform_test::AppInputRecorder app;
    ParentGateDialog gate(11);
    LifecyclePairing lifecycle([] {}, [] {});
    InputRouter router(gate, lifecycle);
    SettingsNotice notice;
    for (uint64_t seed : {1u, 2u, 3u}) {
        // The gate is shared by the three seeds, so its pass count adds up over all runs and one
        // check at the end covers them.
        HostLoop loop(router, lifecycle, notice, Monkey(seed, kWindow).generate(3000));
        loop.setEventPump([&] {
            // Reopens the gate when an event has closed it, since input would otherwise be free to
            // go to the app.
            if (!gate.isOpen()) gate.open();
        });
        while (loop.step()) {
        }
    }
    EXPECT_EQ(gate.passCount(), 0);
    EXPECT_TRUE(app.calls.empty()) << "nothing gets past the gate to the app either";
}

}  // namespace
