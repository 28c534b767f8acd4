/*
 * Checks how the game settles on a language at start-up and what texts, sound names and fonts
 * follow from it. Each test puts a code on the bridge, and where needed a forced choice in the
 * store, then calls initUtilities, which reads both and loads the text table. Later lookups depend
 * on that state, and setLanguage can change it without a new start. The remaining tests cover
 * failed lookups and a table that is missing or damaged.
 */
#include <cstdio>
#include <optional>
#include <string>

#include "engine/FileUtils.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/Vesk_Utilities.h"
#include "ShellHarness.h"

namespace {

class ShellLanguage : public testing_support::ShellHarness {};

// One start-up situation and everything that must follow from it. The first fields are input;
// those from code onwards are expected results.
struct LookupCase {
    const char* name;
    std::optional<std::string> platform;  // nullopt: the bridge has no getLanguage
    bool forced;
    const char* lastLanguage;
    bool storeEnglishAfter;  // setIsEng(true) after the launch, as only that setter alone can
    const char* code;
    // The stored "EN" flag, which can differ from what isEng() returns.
    bool english;
    const char* yes;
    const char* please;
    const char* font;
    const char* menuFont;
};

TEST_F(ShellLanguage, CodeAndStoredFlagDecideTextsSoundsAndFonts) {
    const char* G = "GROBOLDpro.ttf";
    // A forced code wins only if it is known: "xx" and an empty one fall back to the platform's.
    // Without a platform language the failure text itself becomes the code, so it also turns up as
    // a sound prefix and finds no text. The last row splits code and flag: text and fonts stay
    // Japanese, while the sound loses its prefix because that follows the flag.
    const LookupCase cases[] = {
        {"english", "en", false, "", false, "en", true, "XXXX", "please.mp3", G, G},
        {"french", "fr", false, "", false, "fr", false, "oui", "fr_please.mp3", "RussoOne-Regular.ttf", G},
        {"korean", "ko", false, "", false, "ko", false, "ne", "ko_please.mp3", "UnBom.ttf", "UnBom.ttf"},
        {"japanese", "jp", false, "", false, "jp", false, "hai", "jp_please.mp3", "Arial", "Arial"},
        {"russian", "ru", false, "", false, "ru", false, "da", "ru_please.mp3", "Arial", "Arial"},
        {"arabic", "ar", false, "", false, "ar", false, "naam", "ar_please.mp3", "BYekan+ Bold.ttf",
         "BYekan+ Bold.ttf"},
        {"german", "ge", false, "", false, "ge", false, "ja", "ge_please.mp3", "RussoOne-Regular.ttf", G},
        {"no language from the platform", std::nullopt, false, "", false, "failed to load language", false, "",
         "failed to load language_please.mp3", G, G},
        {"forced russian on a french device", "fr", true, "ru", false, "ru", false, "da", "ru_please.mp3", "Arial",
         "Arial"},
        {"forced english on a korean device", "ko", true, "en", false, "en", true, "XXXX", "please.mp3", G, G},
        {"forced but the stored code is unknown", "fr", true, "xx", false, "fr", false, "oui", "fr_please.mp3",
         "RussoOne-Regular.ttf", G},
        {"forced but nothing stored", "sp", true, "", false, "sp", false, "si", "sp_please.mp3",
         "RussoOne-Regular.ttf", G},
        {"forced and no platform language", std::nullopt, true, "ko", false, "ko", false, "ne", "ko_please.mp3",
         "UnBom.ttf", "UnBom.ttf"},
        {"stored english while the code is japanese", "jp", false, "", true, "jp", true, "hai", "please.mp3", "Arial",
         "Arial"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored values must be in place before initUtilities, and none may survive from the case
        // before.
        store().clearAll();
        bridge->language = c.platform;
        store().setBool("forced_language", c.forced);
        store().setString("last_language", c.lastLanguage);
        Vesk_Utilities::initUtilities();
        if (c.storeEnglishAfter) Vesk_Utilities::setIsEng(true);

        EXPECT_EQ(Vesk_Utilities::languageString(), c.code);
        // Follows the code alone; in the last row it is false although the stored flag is true.
        EXPECT_EQ(Vesk_Utilities::isEng(), std::string(c.code) == "en");
        EXPECT_EQ(store().getBool("EN"), c.english);
        EXPECT_EQ(Vesk_Utilities::localizedString("yes"), c.yes);
        EXPECT_EQ(Vesk_Utilities::localizedSound("please.mp3"), c.please);
        EXPECT_EQ(Vesk_Utilities::localFont(), c.font);
        // The menu font is a separate choice: French uses RussoOne for texts but GROBOLDpro in
        // menus.
        EXPECT_EQ(Vesk_Utilities::localFontMenu(), c.menuFont);
    }
}

// A refused code is logged with its exact text, and the platform's "fr" is used instead.
TEST_F(ShellLanguage, ForcedLanguageIsLoggedAndAnUnknownStoredCodeIsRefusedWithALine) {
    bridge->language = "fr";
    store().setBool("forced_language", true);
    store().setString("last_language", "../en");
    Vesk_Utilities::initUtilities();
    EXPECT_EQ(logs().count("IS FORCED LANGUAGE"), 1u);
    EXPECT_EQ(logs().count("Stored language \"../en\" is not a language code"), 1u);
    EXPECT_EQ(Vesk_Utilities::languageString(), "fr");
    // The stored choice is left as it was.
    EXPECT_EQ(store().getString("last_language"), "../en");
}

// "XXXX" comes back even for "yes", which other languages find in the table, and for an empty
// name. No miss is logged because no lookup takes place.
TEST_F(ShellLanguage, EnglishNeverReadsTheTable) {
    bridge->language = "en";
    Vesk_Utilities::initUtilities();
    for (const char* name : {"yes", "no_such_text", "plain", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Vesk_Utilities::localizedString(name), "XXXX");
    }
    EXPECT_FALSE(logs().contains("has no entry"));
}

TEST_F(ShellLanguage, ALookupThatFindsNothingIsAnEmptyTextAndOneLine) {
    bridge->language = "fr";
    Vesk_Utilities::initUtilities();
    struct Miss {
        const char* name;
        const char* why;
    };
    const Miss misses[] = {
        {"no_such_text", "name not in the table"},
        {"YES", "names are case-sensitive"},
        {"choose_x", "no entry for the code"},
        {"count", "entry is not a text"},
        {"plain", "value is not an object"},
    };
    // The "choose_x" case needs a language for which that name has no entry, so the code is
    // switched from French before the loop.
    Vesk_Utilities::setLanguage("ko");
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.why);
        logs().clear();
        EXPECT_EQ(Vesk_Utilities::localizedString(m.name), "");
        // One line for each failed lookup, counted after clearing the log, so a miss is neither
        // silent nor repeated.
        EXPECT_EQ(logs().count("has no entry"), 1u);
    }
}

// Both utilities are started in French, then only Vesk_Utilities is told to change. Pemb_Utilities
// must follow at once, with its own texts, which shows that the language is shared between them.
TEST_F(ShellLanguage, SetLanguageSwitchesLookupsAtOnce) {
    bridge->language = "fr";
    Vesk_Utilities::initUtilities();
    Pemb_Utilities::initUtilities();
    Vesk_Utilities::setLanguage("jp");
    EXPECT_FALSE(store().getBool("EN"));
    EXPECT_EQ(Vesk_Utilities::localizedString("yes"), "hai");
    EXPECT_EQ(Pemb_Utilities::localizedString("games"), "geemu catquiz");
    EXPECT_EQ(Pemb_Utilities::languageString(), "jp");
    Vesk_Utilities::setLanguage("en");
    EXPECT_TRUE(store().getBool("EN"));
    EXPECT_TRUE(Pemb_Utilities::isEng());
    EXPECT_EQ(Pemb_Utilities::localizedString("games"), "XXXX");
}

TEST_F(ShellLanguage, MissingOrBrokenTableIsEmptyWithOneLine) {
    testing_support::TempDir dir;
    engine::FileUtils::setAssetRoot(dir.path());
    struct Case {
        const char* why;
        const char* contents;  // null: no file
        const char* line;
    };
    // A cut-off file is reported in the same way as a missing one. The third is valid JSON but has
    // an array at the top, which gets a message of its own.
    const Case cases[] = {
        {"missing", nullptr, "cannot read"},
        {"not JSON", "{\"yes\": {\"fr\": ", "cannot read"},
        {"not an object", "[\"yes\"]", "is not an object"},
    };
    bridge->language = "fr";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string path = dir.path() + "/vesk.j";
        // Clears what the previous case wrote; for the first case there is nothing to remove, and
        // the failure is ignored.
        std::remove(path.c_str());
        if (c.contents) {
            FILE* f = std::fopen(path.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(c.contents, f);
            // Closing flushes the text to disk, so the table must be loaded only after this.
            std::fclose(f);
        }
        logs().clear();
        Vesk_Utilities::initUtilities();
        // Counted before the lookup below, which may log a line of its own.
        EXPECT_EQ(logs().lines().size(), 1u);
        EXPECT_TRUE(logs().contains(c.line));
        EXPECT_EQ(Vesk_Utilities::localizedString("yes"), "");
    }
}

}  // namespace
