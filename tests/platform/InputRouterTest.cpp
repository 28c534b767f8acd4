/*
 * Checks who gets the input: the app, the parent gate or nobody. The router sends touches and the
 * back key to the app unless the gate is up or the app is in the background, and typed digits only
 * to an open gate. The recorder notes what the app hears, so most tests compare its whole list,
 * which also catches calls that should not have come. The last test checks how background and
 * foreground calls are paired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/EngineHarness.h"
#include "platform/InputRouter.h"
#include "platform/LifecyclePairing.h"
#include "platform/ParentGateDialog.h"
#include "platform/AppInputRecorder.h"

namespace {

using engine::Vec2;

class InputRouterTest : public testing_support::EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        app_ = std::make_unique<platform_test::AppInputRecorder>();
    }
    void TearDown() override {
        // Ends a touch that a test left down while the recorder is still there to hear it.
        router_.cancel();
        app_.reset();
        EngineHarness::TearDown();
    }
    const std::vector<std::string>& app() const { return app_->calls; }

    ParentGateDialog gate_{7};
    std::vector<std::string> lifecycleCalls_;
    LifecyclePairing lifecycle_{[this] { lifecycleCalls_.push_back("background"); },
                                [this] { lifecycleCalls_.push_back("foreground"); }};
    InputRouter router_{gate_, lifecycle_};
    std::unique_ptr<platform_test::AppInputRecorder> app_;
};

TEST_F(InputRouterTest, TouchesAndTheBackKeyReachTheApp) {
    router_.press(Vec2(10, 20));
    router_.move(Vec2(15, 25));
    router_.move(Vec2(15, 25));  // no motion, no move
    router_.release(Vec2(30, 40));
    router_.back();
    // A release away from the last position first moves the touch there, so the app sees 30 40 as
    // a move and then as the end.
    EXPECT_EQ(app(), (std::vector<std::string>{"began 10 20", "moved 15 25", "moved 30 40", "ended 30 40", "back"}));
    EXPECT_FALSE(router_.touchDown());
}

TEST_F(InputRouterTest, StepsOutOfTurnAreDropped) {
    // With no touch down, none of these three has anything to act on, and the app hears nothing.
    router_.move(Vec2(1, 1));
    router_.release(Vec2(1, 1));
    router_.cancel();
    router_.press(Vec2(2, 2));
    router_.press(Vec2(3, 3));  // a press while one is down: the old touch is cancelled
    router_.cancel();
    router_.release(Vec2(3, 3));
    EXPECT_EQ(app(), (std::vector<std::string>{"began 2 2", "cancelled 2 2", "began 3 3", "cancelled 3 3"}));
}

TEST_F(InputRouterTest, WhileTheGateIsUpClicksDoNothingAndEscapeClosesIt) {
    gate_.open();
    // Tries 72 by 40 spots over the whole window, so no place on it, panel included, lets a click
    // through, closes the gate or passes it. The swapped coordinates make the move a real one at
    // nearly every spot.
    for (float x = 0; x < 1152; x += 16) {
        for (float y = 0; y < 640; y += 16) {
            router_.press(Vec2(x, y));
            router_.move(Vec2(y, x));
            router_.release(Vec2(x, y));
        }
    }
    EXPECT_TRUE(app().empty());
    EXPECT_TRUE(gate_.isOpen());
    EXPECT_FALSE(gate_.passed());

    router_.back();
    EXPECT_FALSE(gate_.isOpen());
    EXPECT_FALSE(gate_.passed());
    EXPECT_TRUE(app().empty()) << "the Escape that closes the gate is not also the app's back key";
}

TEST_F(InputRouterTest, AGateComingUpMidTouchCancelsTheTouch) {
    router_.press(Vec2(5, 5));
    gate_.open();
    router_.move(Vec2(6, 6));
    router_.release(Vec2(6, 6));
    // The cancel carries the last position the app knew, not the 6 6 of the move that brought it
    // about.
    EXPECT_EQ(app(), (std::vector<std::string>{"began 5 5", "cancelled 5 5"}));
}

TEST_F(InputRouterTest, KeysReachTheGateOnlyWhileItIsUp) {
    // Typed before the gate is up, so neither the digit nor the submit may count once it opens.
    router_.typeDigit(1);
    router_.submit();
    EXPECT_EQ(gate_.passCount(), 0);
    gate_.open();
    for (char c : std::to_string(gate_.answer())) router_.typeDigit(c - '0');
    // One digit too many, taken back by the erase; without it the answer would be wrong.
    router_.typeDigit(9);
    router_.erase();
    router_.submit();
    EXPECT_TRUE(gate_.passed());
}

TEST_F(InputRouterTest, ScriptedGateAnswers) {
    // With no gate up a scripted answer is only logged, so a script with wrong timing can be
    // noticed.
    router_.answerGate(true);
    EXPECT_TRUE(logs().contains("gate pass: no parent gate on show"));

    gate_.open();
    router_.answerGate(false);
    EXPECT_FALSE(gate_.isOpen());
    EXPECT_FALSE(gate_.passed());

    gate_.open();
    // Left in place, the 3 would stand before the answer's digits and make it wrong.
    router_.typeDigit(3);  // something typed already is cleared first
    router_.answerGate(true);
    EXPECT_TRUE(gate_.passed());
    EXPECT_EQ(gate_.passCount(), 1);
}

TEST_F(InputRouterTest, TheBackgroundCancelsATouchAndKeepsInputFromTheApp) {
    router_.press(Vec2(1, 2));
    router_.background();
    router_.press(Vec2(3, 4));
    router_.back();
    gate_.open();
    // Even the scripted answer is dropped in the background: the gate is still open after the
    // return and the pass count stays 0.
    router_.answerGate(true);
    router_.foreground();
    EXPECT_TRUE(gate_.isOpen());
    router_.back();  // closes the gate
    router_.press(Vec2(5, 6));
    EXPECT_EQ(app(), (std::vector<std::string>{"began 1 2", "cancelled 1 2", "began 5 6"}));
    EXPECT_EQ(gate_.passCount(), 0);
    EXPECT_EQ(lifecycleCalls_, (std::vector<std::string>{"background", "foreground"}));
}

// Whatever the order of steps, the app must hear background and foreground in turn, beginning with
// background. In "bbffbb" the repeats are swallowed and BFB is left; a foreground that comes
// first, as in "fbfb", is not heard at all.
TEST(LifecyclePairing, BackgroundNeverFiresTwiceInARow) {
    struct Case {
        const char* steps;  // b background, f foreground, s the debug key's switch
        const char* heard;
    };
    const std::vector<Case> cases = {
        {"f", ""},       {"b", "B"},          {"bb", "B"},         {"bf", "BF"},     {"bff", "BF"},
        {"fbfb", "BFB"}, {"bbffbb", "BFB"},   {"s", "B"},          {"ss", "BF"},     {"bs", "BF"},
        {"sb", "B"},     {"sfs", "BFB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::string heard;
        LifecyclePairing pairing([&] { heard += 'B'; }, [&] { heard += 'F'; });
        ParentGateDialog gate(1);
        InputRouter router(gate, pairing);
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'b') router.background();
            if (*s == 'f') router.foreground();
            // The switch goes to whichever state is not current, so it mixes with the other two:
            // "sfs" goes to the background, back, and to the background again.
            if (*s == 's') router.switchBackground();
        }
        EXPECT_EQ(heard, c.heard);
        // The state must agree with the last call heard; with none heard the app counts as in the
        // foreground.
        EXPECT_EQ(pairing.inBackground(), !heard.empty() && heard.back() == 'B');
    }
}

}  // namespace
