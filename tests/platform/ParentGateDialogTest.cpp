#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "harness/LogCapture.h"
#include "platform/ParentGateDialog.h"

namespace {

void type(ParentGateDialog& gate, int number) {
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
    gate_.submit();
    EXPECT_EQ(gate_.passCount(), 1);

    gate_.reset();
    EXPECT_FALSE(gate_.passed());
}

TEST_F(ParentGateDialogTest, AWrongAnswerEscapeOrNothingTypedCloseWithoutPassing) {
    struct Case {
        const char* name;
        void (*answer)(ParentGateDialog&);
    };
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
    EXPECT_EQ(logs_.count("parent gate: shown"), 1u);
}

TEST_F(ParentGateDialogTest, ANewGateDropsAPassTheAppNeverReset) {
    gate_.open();
    type(gate_, gate_.answer());
    gate_.submit();
    ASSERT_TRUE(gate_.passed());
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
        one.close();
        two.close();
    }
}

}  // namespace
