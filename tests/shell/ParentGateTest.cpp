/*
 * Drives the parent gate with scripted platform answers and counts how often its pending action is
 * carried out. Each case builds a fresh gate, asks once for the site, then writes one answer to
 * the bridge before each poll. The bridge's guard value is shared state: the test sets it, the
 * gate reads it, and a working reset changes it. Cases without a reset show that a repeated "1" is
 * one pass.
 */
#include <optional>
#include <string>
#include <vector>

#include "shell/LinkAddresses.h"
#include "shell/ParentGate.h"
#include "shell/ShellHarness.h"

namespace {

class ShellParentGate : public testing_support::ShellHarness {
protected:
    void SetUp() override {
        ShellHarness::SetUp();
        LinkAddresses::set(LinkAddresses::kMakerSite, "https://example.org");
    }
    void TearDown() override {
        LinkAddresses::clear();
        ShellHarness::TearDown();
    }
};

// What the platform answers at one poll: a text, no answer at all, or whatever it answers by
// then (after a reset that worked, "0").
struct Answer {
    std::optional<std::string> text;
    // When set, the loop leaves the bridge's value alone, so the poll sees what the gate's own
    // reset left there.
    bool asBefore = false;
};
const Answer kPassed{std::string("1")};
const Answer kClosed{std::string("0")};
const Answer kEmpty{std::string("")};
const Answer kNoAnswer{std::nullopt};
const Answer kAsBefore{std::nullopt, true};

struct PollCase {
    const char* name;
    bool resetWorks;
    std::vector<Answer> polls;
    size_t opened;
};

TEST_F(ShellParentGate, EachPassCarriesThePendingActionOutOnce) {
    const PollCase cases[] = {
        {"a working reset: one pass, one action", true, {kPassed, kAsBefore, kAsBefore, kAsBefore}, 1},
        {"a working reset: a second pass repeats it", true, {kPassed, kAsBefore, kPassed, kAsBefore}, 2},
        {"no reset: the answer stays 1", false, {kPassed, kPassed, kPassed, kPassed, kPassed}, 1},
        {"no reset: a closed gate, then a new pass", false, {kPassed, kPassed, kClosed, kPassed, kPassed}, 2},
        {"no reset: an empty answer ends the pass", false, {kPassed, kEmpty, kPassed}, 2},
        {"no reset: a missing answer ends the pass", false, {kPassed, kNoAnswer, kPassed}, 2},
        {"never passed", false, {kClosed, kEmpty, kNoAnswer}, 0},
    };
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        bridge->offersResetParentGuard = c.resetWorks;
        bridge->parentGuard = std::string("0");
        bridge->clearCalls();
        ParentGate gate({"store_page_Nilka", "ZorNilka", true});
        gate.ask(ParentGate::Site);
        for (const Answer& answer : c.polls) {
            // Writing null here would turn "as before" into a missing answer, which is a different
            // case: without a reset, passed, missing, passed gives two actions.
            if (!answer.asBefore) bridge->parentGuard = answer.text;
            gate.poll();
        }
        EXPECT_EQ(bridge->count("openURL https://example.org"), c.opened);
        // Expected even where the reset does not work: the gate still asks for it once for each
        // action.
        EXPECT_EQ(bridge->count("resetParentGuard"), c.opened) << "reset once before each action";
        EXPECT_EQ(gate.pending(), ParentGate::Site) << "the action stays pending";
    }
}

}  // namespace
