/*
 * Checks how a system locale name becomes one of the app's own language codes, first as a plain
 * mapping and then through the environment. The second half changes real process variables, so its
 * fixture saves them before each test and restores them after. Values that match no language end
 * as "en".
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/LocaleLanguage.h"
#include "shell/LanguageCodes.h"

namespace {

TEST(LocaleLanguage, LocaleNamesMapOntoTheTwelveCodes) {
    // Case, region and encoding do not matter for most languages. For Chinese a named script
    // decides before the region: zh_Hans_HK gives "sc" although zh_HK alone gives "tc". The input
    // is a locale and not an app code, so "jp" falls to "en" while "ja" gives "jp", and "german"
    // is not matched by its first letters.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"en_US.UTF-8", "en"}, {"en_GB", "en"},           {"ja_JP.UTF-8", "jp"},     {"fr_CA", "fr"},
        {"fr", "fr"},          {"de_DE.UTF-8@euro", "ge"}, {"de-AT", "ge"},          {"zh_TW.UTF-8", "tc"},
        {"zh_HK", "tc"},       {"zh_MO", "tc"},           {"zh-Hant", "tc"},         {"zh_Hant_SG", "tc"},
        {"zh_CN.UTF-8", "sc"}, {"zh_SG", "sc"},           {"zh", "sc"},              {"zh_Hans_HK", "sc"},
        {"ko_KR.UTF-8", "ko"}, {"es_ES", "sp"},           {"es_MX.UTF-8", "sp"},     {"ru_RU.KOI8-R", "ru"},
        {"fa_IR", "fa"},       {"pt_BR.UTF-8", "bp"},     {"pt_PT", "bp"},           {"ar_EG.UTF-8", "ar"},
        {"JA_jp", "jp"},       {"it_IT.UTF-8", "en"},     {"C", "en"},               {"POSIX", "en"},
        {"C.UTF-8", "en"},     {"", "en"},                {"jp", "en"},              {"german", "en"},
    };
    for (const auto& [locale, code] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(LocaleLanguage::codeFor(locale), code);
    }
}

// Puts the locale variables back as they were.
class LocaleEnvironment : public ::testing::Test {
protected:
    // saved_ is filled in this order, and TearDown pairs the two lists by index.
    const std::vector<std::string> names_ = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const std::string& n : names_) {
            const char* v = std::getenv(n.c_str());
            // Unset and set to empty are kept apart, so a variable that did not exist is removed
            // again and not left behind as an empty string.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < names_.size(); ++i) set(names_[i], saved_[i]);
    }
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, TheFirstSetOfLcAllLcMessagesAndLangDecides) {
    using V = std::optional<std::string>;
    struct Case {
        V all, messages, lang;
        const char* code;
    };
    // An empty LC_ALL counts as not set: in the fourth row the search goes on past it to LANG, and
    // de_DE gives "ge".
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, V("pt_BR.UTF-8"), "bp"},
        {std::nullopt, V("ko_KR"), V("pt_BR.UTF-8"), "ko"},
        {V("ru_RU"), V("ko_KR"), V("pt_BR"), "ru"},
        {V(""), std::nullopt, V("de_DE"), "ge"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        // All three variables were written just before, unset ones included, so the machine's own
        // locale and the previous row cannot leak in.
        const std::string code = LocaleLanguage::fromEnvironment();
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(LanguageCodes::isKnown(code));
    }
}

}  // namespace
