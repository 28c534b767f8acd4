/*
 * Runs the same checks over the utility classes of seven sets: texts, fonts, sounds, layer
 * fitting, string helpers and links. A table of function pointers lets one loop call each set's
 * own version of an operation, while helpers that need no such comparison are called directly. The
 * language is shared by all sets, so a change made through one class shows in the others; texts
 * are read only after initialisation, which the tests do with the bridge's language already set.
 */
#include <string>
#include <vector>

#include "engine/Director.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "sets/home/Nilka_Utilities.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/Vesk_Utilities.h"
#include "ShellHarness.h"

namespace {

// The operations that differ by set, reached through each set's own class.
struct SetOps {
    // The class name as text, taken from the macro argument, so the names in the case tables must
    // match the class names exactly.
    std::string set;
    void (*init)();
    std::string (*localizedString)(const std::string&);
    std::string (*localFont)();
    float (*scale)();
    engine::Vec2 (*position)();
};

// Names the class once, so a row can't mix the functions of two sets. The members are filled by
// position and must follow the order of the fields in SetOps.
#define SET_OPS(Class)                                                                        \
    SetOps {                                                                                  \
        #Class, &Class::initUtilities, &Class::localizedString, &Class::localFont,            \
            &Class::getScaleNeededForInnerLayer, &Class::getLayerPositionForInnerLayer        \
    }

// In launch order.
const std::vector<SetOps>& allSets() {
    // Built on the first call and kept for the whole run, which is why references to its entries
    // can be handed out.
    static const std::vector<SetOps> sets = {SET_OPS(Vesk_Utilities),  SET_OPS(Nilka_Utilities),
                                             SET_OPS(Orvi_Utilities),  SET_OPS(Dravo_Utilities),
                                             SET_OPS(Pemb_Utilities),  SET_OPS(Talo_Utilities),
                                             SET_OPS(Sulo_Utilities)};
    return sets;
}

const SetOps& opsOf(const std::string& set) {
    for (const SetOps& s : allSets())
        if (set == s.set) return s;
    // Records a failure without stopping the test; the first set is then returned only so that the
    // reference is valid, and the checks that follow run against that set.
    ADD_FAILURE() << "no set " << set;
    return allSets().front();
}

class ShellServices : public testing_support::ShellHarness {
protected:
    void initAll(const char* language) {
        // Has to be set before the loop, so that the language is in place when the sets
        // initialise.
        bridge->language = language;
        for (const SetOps& s : allSets()) s.init();
    }
};

TEST_F(ShellServices, EachSetReadsItsOwnTableInTheAppWideLanguage) {
    initAll("fr");
    struct Case {
        const char* set;
        const char* fr;
        const char* jp;
    };
    const Case cases[] = {
        {"Vesk_Utilities", "", ""},
        {"Pemb_Utilities", "jeux catquiz", "geemu catquiz"},
        {"Nilka_Utilities", "jeux home", "geemu home"},
        {"Orvi_Utilities", "jeux cooking", "geemu cooking"},
        {"Dravo_Utilities", "jeux colouring", "geemu colouring"},
        {"Talo_Utilities", "jeux party", "geemu party"},
        {"Sulo_Utilities", "jeux numbers", "geemu numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // The language is changed between lookups without initialising again, so the new code must
        // take effect at the next lookup.
        Vesk_Utilities::setLanguage("fr");
        EXPECT_EQ(opsOf(c.set).localizedString("games"), c.fr);
        Vesk_Utilities::setLanguage("jp");
        EXPECT_EQ(opsOf(c.set).localizedString("games"), c.jp);
        Vesk_Utilities::setLanguage("en");
        // English gives the marker for each set alike, so this line needs no column in the table.
        EXPECT_EQ(opsOf(c.set).localizedString("games"), "XXXX");
    }
    Vesk_Utilities::setLanguage("fr");
    EXPECT_EQ(Nilka_Utilities::localizedString("yes"), "");
}

TEST_F(ShellServices, OnlyTheLettersSetPicksItsFontByLanguage) {
    initAll("fr");
    struct Case {
        const char* code;
        const char* letters;
    };
    const Case cases[] = {{"en", "GROBOLDpro.ttf"}, {"fr", "RussoOne-Regular.ttf"}, {"ko", "UnBom.ttf"},
                          {"tc", "Arial"},          {"fa", "BYekan+ Bold.ttf"},     {"bp", "RussoOne-Regular.ttf"}};
    for (const Case& c : cases) {
        Vesk_Utilities::setLanguage(c.code);
        for (const SetOps& s : allSets()) {
            SCOPED_TRACE(s.set + " " + c.code);
            // Each set is asked under each code, so a set that wrongly followed the language would
            // fail as soon as the expected font for letters differs from the common one.
            EXPECT_EQ(s.localFont(), s.set == "Vesk_Utilities" ? c.letters : "RussoOne-Regular.ttf");
        }
    }
}

TEST_F(ShellServices, EverySetSharesTheOneLanguageCode) {
    initAll("fr");
    Vesk_Utilities::setLanguage("ko");
    EXPECT_EQ(Sulo_Utilities::languageString(), "ko");
    EXPECT_FALSE(Talo_Utilities::isEng());
    // The code goes in front of the file name, except in English, where the name stays as it is.
    EXPECT_EQ(Orvi_Utilities::localizedSound("yes.mp3"), "ko_yes.mp3");
    Vesk_Utilities::setLanguage("en");
    EXPECT_TRUE(Dravo_Utilities::isEng());
    EXPECT_EQ(Pemb_Utilities::localizedSound("yes.mp3"), "yes.mp3");
}

// One window with the expected fit, plus the single line that working out the position writes to
// the log.
struct FitCase {
    const char* set;
    float width, height;
    float scale;
    engine::Vec2 position;
    const char* line;
};

TEST_F(ShellServices, InnerLayerIsScaledToFitAndCentred) {
    // The scale is the smaller of width / 1152 and height / 640, and the position is half of the
    // space left over. At 2048x1536: 2048 / 1152 = 1.77778, the height takes 640 * 1.77778 =
    // 1137.78, and (1536 - 1137.78) / 2 = 199.11. In the longer log lines the last number uses the
    // unscaled width, (2400 - 1152) / 2 = 624, and so differs from the x of 228.
    const FitCase cases[] = {
        {"Vesk_Utilities", 2048, 1536, 1.77778f, {0, 199.111f}, "BOO 2"},
        {"Vesk_Utilities", 2400, 1080, 1.6875f, {228, 0}, "BOO 1 : 2400.000000 , 1152.000000, 624.000000"},
        {"Vesk_Utilities", 1152, 640, 1, {0, 0}, "BOO 2"},
        {"Pemb_Utilities", 2400, 1080, 1.6875f, {228, 0}, "BOO 2"},
        {"Nilka_Utilities", 1920, 1080, 1.66667f, {0, 6.66667f}, "BOO 2"},
        {"Nilka_Utilities", 2400, 1080, 1.6875f, {228, 0}, "BOO 1 : 2400.000000 , 1152.000000, 624.000000"},
        {"Orvi_Utilities", 2400, 1080, 1.6875f, {228, 0}, "BOO 1 : 2400.000000 , 1152.000000, 624.000000"},
        {"Dravo_Utilities", 1152, 640, 1, {0, 0}, "BOO 2"},
        {"Dravo_Utilities", 1024, 768, 0.888889f, {0, 99.5556f}, "BOO 2"},
        {"Dravo_Utilities", 2400, 1080, 1.6875f, {228, 0}, "BOO 1 : 2400.000000 , 1152.000000, 624.000000"},
        {"Talo_Utilities", 1152, 640, 1, {0, 0}, "BOO 2"},
        {"Talo_Utilities", 2304, 1080, 1.6875f, {180, 0}, "BOO 1 : 2304.000000 , 1152.000000, 576.000000"},
        {"Sulo_Utilities", 1280, 720, 1.11111f, {0, 4.44444f}, "BOO 2"},
        {"Sulo_Utilities", 1024, 768, 0.888889f, {0, 99.5556f}, "BOO 2"},
        {"Sulo_Utilities", 2048, 1080, 1.6875f, {52, 0}, "BOO 1 : 2048.000000 , 1152.000000, 448.000000"},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
        setWindow(c.width, c.height);
        const SetOps& ops = opsOf(c.set);
        EXPECT_NEAR(ops.scale(), c.scale, 1e-4);
        // Clears after the scale was asked for, so that the line compared below comes from the
        // position alone.
        logs().clear();
        engine::Vec2 p = ops.position();
        EXPECT_NEAR(p.x, c.position.x, 1e-3);
        EXPECT_NEAR(p.y, c.position.y, 1e-3);
        EXPECT_EQ(logs().lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(ShellServices, ReplaceTakesOnlyTheFirstOccurrence) {
    struct Case {
        const char* search;
        const char* replacement;
        const char* text;
        const char* result;
    };
    // The inserted text is not searched again: a replacement holding the marker twice goes in once
    // and stays whole. Matching needs the full marker in the same case, so "XXX" for "XXXX" and
    // "XXXX" for "xxxx" are left alone.
    const Case cases[] = {
        {"XXXX", "5", "Tap XXXX then XXXX", "Tap 5 then XXXX"},
        {"XXXX", "5", "nothing to fill", "nothing to fill"},
        {"", "A", "bc", "Abc"},
        {"", "", "", ""},
        {"XXXX", "", "aXXXXb", "ab"},
        {"XXXX", "XXXX and XXXX", "XXXX!", "XXXX and XXXX!"},
        {"XXXX", "7", "XXX", "XXX"},
        {"xxxx", "7", "XXXX", "XXXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search) + " -> " + c.replacement + " in " + c.text);
        // The same cases run through two sets' classes, which must agree.
        EXPECT_EQ(Vesk_Utilities::replaceStringWithStringFromString(c.search, c.replacement, c.text), c.result);
        EXPECT_EQ(Dravo_Utilities::replaceStringWithStringFromString(c.search, c.replacement, c.text), c.result);
    }
}

TEST_F(ShellServices, FillsATableTextThatHoldsTheMarkerTwice) {
    bridge->language = "fr";
    Vesk_Utilities::initUtilities();
    // A text with two markers needs one call for each; after the first call the second marker is
    // still there.
    EXPECT_EQ(Vesk_Utilities::replaceStringWithStringFromString("XXXX", "A", Vesk_Utilities::localizedString("choose_x")),
              "Choisis A puis XXXX");
}

TEST_F(ShellServices, AngleUsesTheShortPi) {
    struct Case {
        engine::Vec2 a, b;
        double degrees;
    };
    // The angle is that of the line from a to b, counted from the positive x axis and negative
    // when b lies below. The values fit a pi of 3.1416: 90 * 3.14159265 / 3.1416 = 89.99979.
    const Case cases[] = {
        {{0, 0}, {0, 10}, 89.99979},
        {{0, 0}, {10, 0}, 0},
        {{0, 0}, {-10, 0}, 179.99958},
        {{5, 5}, {5, -5}, -89.99979},
        {{1, 1}, {2, 2}, 44.99989},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b.x) + "," + std::to_string(c.b.y));
        EXPECT_NEAR(Vesk_Utilities::angleBetweenPointsAndOrigin(c.a, c.b), c.degrees, 2e-5);
    }
    // An exact pi would give 90 here, so this fails if the constant is ever made more precise,
    // even if the tolerance above were loosened.
    EXPECT_LT(Vesk_Utilities::angleBetweenPointsAndOrigin({0, 0}, {0, 10}), 89.9999f);
}

TEST_F(ShellServices, AppendBuildsKeysAndNames) {
    // The number is written in plain decimal, without padding and with its sign, as "x-3y" shows.
    // Keys built this way depend on that exact form.
    EXPECT_EQ(Vesk_Utilities::append("rw", 5, ".png"), "rw5.png");
    EXPECT_EQ(Nilka_Utilities::append("Nilka_options_", 7, ""), "Nilka_options_7");
    EXPECT_EQ(Sulo_Utilities::append("Sulo_options_", 19, ""), "Sulo_options_19");
    EXPECT_EQ(Talo_Utilities::append("x", -3, "y"), "x-3y");
    EXPECT_EQ(Orvi_Utilities::append("co", ".mp3"), "co.mp3");
    EXPECT_EQ(Pemb_Utilities::toString(-12), "-12");
}

TEST_F(ShellServices, LinksGoToTheBridgeAndAreDroppedWithoutIt) {
    Vesk_Utilities::openURL("https://example.org/a b");
    Orvi_Utilities::openURL("mailto:x@example.org");
    // The address reaches the bridge unchanged: the space is not escaped, and a mail address goes
    // the same way as a web one.
    EXPECT_EQ(bridge->calls(), (std::vector<std::string>{"openURL https://example.org/a b",
                                                         "openURL mailto:x@example.org"}));
    bridge->offersOpenURL = false;
    Vesk_Utilities::openURL("https://example.org");
    // With no bridge installed the call must simply return. The fixture's own bridge object is
    // still there, so its record can be read afterwards.
    PlatformBridge::install(nullptr);
    Vesk_Utilities::openURL("https://example.org");
    EXPECT_EQ(bridge->count("openURL https://example.org"), 1u);
}

}  // namespace
