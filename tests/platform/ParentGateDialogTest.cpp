/*
 * Drives the parent gate as a user would: open it, type digits, then submit or close, and read the
 * result from passed() and passCount(). The seed fixes the questions, so every test is repeatable.
 * The second group of tests adds a clock held in a variable, which lets the pause after three
 * wrong answers be checked without waiting. Captured log lines show what the state alone does not,
 * such as an answer refused unchecked.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "harness/LogCapture.h"
#include "platform/ParentGateDialog.h"

namespace {

void type(ParentGateDialog& gate, int number) {
    // Goes from the highest digit down, as a person types: 105 is sent as 1, 0, 5.
    for (char c : std::to_string(number)) gate.typeDigit(c - '0');
}

class ParentGateDialogTest : public ::testing::Test {
protected:
    testing_support::LogCapture logs_;
    ParentGateDialog gate_{2024};
};

TEST_F(ParentGateDialogTest, TheRightAnswerPassesOnce) {
    gate_.open();
    type(gate_, gate_.answer());
    gate_.submit();
    EXPECT_TRUE(gate_.passed());
    EXPECT_FALSE(gate_.isOpen());
    EXPECT_EQ(gate_.passCount(), 1);
    EXPECT_TRUE(logs_.contains("parent gate: passed"));

    // Closed now: typing the answer again passes nothing more.
    type(gate_, gate_.answer());
    // answer() can still be read after closing, so it is the closed state alone that must stop
    // this from counting as a second pass.
    gate_.submit();
    EXPECT_EQ(gate_.passCount(), 1);

    // A pass stays set after the gate closes, until the app resets it or a new gate opens.
    gate_.reset();
    EXPECT_FALSE(gate_.passed());
}

TEST_F(ParentGateDialogTest, AWrongAnswerEscapeOrNothingTypedCloseWithoutPassing) {
    struct Case {
        const char* name;
        void (*answer)(ParentGateDialog&);
    };
    // Sums run from 42 to 158, so an extra digit still fits the four-digit limit: 85 becomes 851
    // and is compared as a whole number. A single erase() takes away only the last digit, which
    // leaves 8 of 85. The Escape row types the right answer, to show that closing never checks it.
    const Case cases[] = {
        {"wrong answer", [](ParentGateDialog& g) { type(g, g.answer() + 1); g.submit(); }},
        {"Escape", [](ParentGateDialog& g) { type(g, g.answer()); g.close(); }},
        {"Enter with nothing typed", [](ParentGateDialog& g) { g.submit(); }},
        {"the answer with a digit too many", [](ParentGateDialog& g) { type(g, g.answer() * 10 + 1); g.submit(); }},
        {"the answer's digits erased", [](ParentGateDialog& g) { type(g, g.answer()); g.erase(); g.submit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gate_.open();
        c.answer(gate_);
        EXPECT_FALSE(gate_.isOpen());
        EXPECT_FALSE(gate_.passed());
    }
    EXPECT_EQ(gate_.passCount(), 0);
}

TEST_F(ParentGateDialogTest, TypingIsHeldToFourDigits) {
    gate_.open();
    // Digits after the fourth are dropped; they do not push out the first ones.
    for (int d : {1, 2, 3, 4, 5, 6}) gate_.typeDigit(d);
    gate_.typeDigit(12);  // not a digit
    EXPECT_EQ(gate_.typed(), "1234");
    gate_.erase();
    EXPECT_EQ(gate_.typed(), "123");
}

TEST_F(ParentGateDialogTest, AskingAgainWhileUpKeepsTheQuestionAndWhatWasTyped) {
    gate_.open();
    const std::string question = gate_.question();
    gate_.typeDigit(4);
    gate_.open();
    EXPECT_EQ(gate_.question(), question);
    EXPECT_EQ(gate_.typed(), "4");
    // The second open() is not a new showing, so it must not log one either.
    EXPECT_EQ(logs_.count("parent gate: shown"), 1u);
}

TEST_F(ParentGateDialogTest, ANewGateDropsAPassTheAppNeverReset) {
    gate_.open();
    type(gate_, gate_.answer());
    gate_.submit();
    ASSERT_TRUE(gate_.passed());
    // No reset() before this on purpose of the check: open() itself has to clear the old pass and
    // the typed digits.
    gate_.open();
    EXPECT_FALSE(gate_.passed());
    EXPECT_TRUE(gate_.typed().empty());
}

TEST(ParentGateDialog, TheQuestionShownIsTheQuestionCheckedAndNeedsAGrownUp) {
    testing_support::LogCapture quiet;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        ParentGateDialog gate(seed);
        gate.open();
        int a = 0, b = 0;
        // Reads the numbers back from the text on display, so a question that differs from the sum
        // being checked would fail. sscanf returns 2 only when both numbers were found.
        ASSERT_EQ(std::sscanf(gate.question().c_str(), "%d + %d", &a, &b), 2) << gate.question();
        EXPECT_EQ(gate.answer(), a + b);
        EXPECT_GE(a, 21);
        EXPECT_GE(b, 21);
        EXPECT_LE(a, 79);
        EXPECT_LE(b, 79);
    }
}

TEST(ParentGateDialog, TheSameSeedAsksTheSameQuestions) {
    testing_support::LogCapture quiet;
    ParentGateDialog one(99), two(99);
    for (int i = 0; i < 20; ++i) {
        one.open();
        two.open();
        EXPECT_EQ(one.question(), two.question());
        // Without closing, the next open() would keep the question that is up, and the loop would
        // compare the same one twenty times.
        one.close();
        two.close();
    }
}

}  // namespace

namespace {

// A gate on a clock the test moves.
class PausingGateTest : public ::testing::Test {
protected:
    void answer(bool right) {
        gate_.open();
        // During a pause the gate takes no digits, so even the right answer leaves nothing typed.
        type(gate_, right ? gate_.answer() : gate_.answer() + 1);
        gate_.submit();
    }

    testing_support::LogCapture logs_;
    double now_ = 100;
    // Reads now_ through this at each call, so a test moves time by changing the variable. The
    // unit is seconds.
    ParentGateDialog gate_{77, [this] { return now_; }};
};

TEST_F(PausingGateTest, ThreeWrongAnswersInARowPauseItForThirtySecondsSayingSo) {
    for (int i = 0; i < 3; ++i) answer(false);
    EXPECT_EQ(gate_.pauseSecondsLeft(), 30);
    EXPECT_TRUE(logs_.contains("3 wrong answers in a row, so it refuses answers for 30 s"));
    // The right answer, typed during the pause, is not even checked.
    now_ += 29.5;
    // Time is now 129.5 and the pause ends at 130. The half second left is rounded up, which is
    // why the log says 1 s.
    answer(true);
    EXPECT_FALSE(gate_.passed());
    EXPECT_TRUE(gate_.typed().empty()) << "typing is not taken while paused";
    EXPECT_TRUE(logs_.contains("refusing answers for 1 s more"));
    EXPECT_TRUE(logs_.contains("refused unchecked, 1 s of the pause left"));
    now_ += 0.5;
    // At exactly 130 the pause is over; the end itself no longer belongs to it.
    EXPECT_EQ(gate_.pauseSecondsLeft(), 0);
    answer(true);
    EXPECT_TRUE(gate_.passed());
    EXPECT_EQ(gate_.passCount(), 1);
}

TEST_F(PausingGateTest, ARightAnswerClearsTheCountSoAGrownUpIsNeverSlowed) {
    // Ten wrong answers in total, but never three in a row, because each right one sets the count
    // back to zero.
    for (int round = 0; round < 5; ++round) {
        answer(false);
        answer(false);
        answer(true);
        EXPECT_TRUE(gate_.passed());
        EXPECT_EQ(gate_.pauseSecondsLeft(), 0);
    }
    EXPECT_EQ(gate_.passCount(), 5);
    // Escape is no answer at all.
    for (int i = 0; i < 10; ++i) {
        gate_.open();
        gate_.close();
    }
    EXPECT_EQ(gate_.pauseSecondsLeft(), 0);
}

TEST_F(PausingGateTest, MashingGetsThreeAnswersCheckedEveryThirtySeconds) {
    // A thousand wrong tries, ten a second: only the three before each pause are checked.
    for (int i = 0; i < 1000; ++i) {
        answer(false);
        now_ += 0.1;
    }
    // The tries cover about 100 seconds. The integer division 100 / 30 gives 3, plus one for the
    // first round, so at most 3 * 4 = 12 answers may have been checked.
    EXPECT_LE(logs_.count("parent gate: wrong answer"), 3u * (100 / 30 + 1));
    EXPECT_EQ(gate_.passCount(), 0);
}

}  // namespace
