/*
 * Exercises the shell's platform queries in two settings: with no bridge installed, where a fixed
 * fallback is expected from each, and with the fixture's bridge, whose optional fields script the
 * answers. An empty optional stands for a call that gives no answer and leads to the same fallback
 * as having no bridge.
 */
#include <optional>
#include <string>

#include "shell/PlatformBridge.h"
#include "ShellHarness.h"

namespace {

class ShellPlatformBridge : public testing_support::ShellHarness {};

TEST_F(ShellPlatformBridge, WithoutAHostEveryCallTakesItsFallback) {
    // Even after a null install, current() must still return something callable, because the
    // refusals below go through it.
    PlatformBridge::install(nullptr);
    EXPECT_EQ(PlatformBridge::language(), "failed to load language");
    EXPECT_FALSE(PlatformBridge::parentGatePassed());
    EXPECT_EQ(PlatformBridge::versionName(), "");
    EXPECT_FALSE(PlatformBridge::current().getFileList());
    EXPECT_FALSE(PlatformBridge::current().popParentGuard());
    EXPECT_FALSE(PlatformBridge::current().resetParentGuard());
    EXPECT_FALSE(PlatformBridge::current().warnSettings());
    EXPECT_FALSE(PlatformBridge::current().openURL("https://example.org"));
}

TEST_F(ShellPlatformBridge, AnswersComeFromTheInstalledBridge) {
    bridge->language = "sp";
    bridge->versionName = "2.4.1";
    EXPECT_EQ(PlatformBridge::language(), "sp");
    EXPECT_EQ(PlatformBridge::versionName(), "2.4.1");
    bridge->language = std::nullopt;
    bridge->versionName = std::nullopt;
    EXPECT_EQ(PlatformBridge::language(), "failed to load language");
    EXPECT_EQ(PlatformBridge::versionName(), "");
    // Two calls each, one before and one after the answer was withdrawn: the first answer is not
    // cached.
    EXPECT_EQ(bridge->count("getLanguage"), 2u);
    EXPECT_EQ(bridge->count("getVersionName"), 2u);
}

TEST_F(ShellPlatformBridge, TheGateCountsAsPassedOnlyOnTheIntegerOne) {
    struct Case {
        std::optional<std::string> answer;
        bool passed;
    };
    // The answer is compared as a number, not as text, so "01" and " 1" pass. The twenty-digit row
    // is too large for a 64-bit integer and must fail, not wrap round or throw.
    const Case cases[] = {{"1", true},  {"0", false},  {"", false},    {std::nullopt, false},
                          {"2", false}, {"01", true},  {"-1", false},  {"yes", false},
                          {" 1", true}, {"99999999999999999999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? "\"" + *c.answer + "\"" : "no call");
        bridge->parentGuard = c.answer;
        EXPECT_EQ(PlatformBridge::parentGatePassed(), c.passed);
    }
}

TEST_F(ShellPlatformBridge, ResettingTheGateClosesItForTheNextPoll) {
    bridge->passGate();
    EXPECT_TRUE(PlatformBridge::parentGatePassed());
    EXPECT_TRUE(PlatformBridge::current().resetParentGuard());
    EXPECT_FALSE(PlatformBridge::parentGatePassed());
}

}  // namespace
