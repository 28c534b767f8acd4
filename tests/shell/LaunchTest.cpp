/*
 * Runs the application's launch on a prepared store and checks what it leaves behind: the switches
 * of seven sets, the launch count, the keys written anew at each launch, the language, and the
 * intro scene. The main test is a table whose rows set up an earlier state, launch, and compare
 * the switches in switchRanges() with the row's exceptions. Store and director are shared by the
 * whole process, so a test that launches several times clears the one before a pass and resets the
 * other after it.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "shell/AppLifecycle.h"
#include "shell/Intro.h"
#include "shell/Intro2.h"
#include "shell/ServicesCommon.h"
#include "ShellHarness.h"

namespace {

using testing_support::ShellHarness;
using testing_support::TempDir;

// The numbered keys are the prefix followed by 1 to games. Music keys are written out in full,
// because a range can have two of them with names that don't start with its prefix, as
// Sulo_options_ does.
struct SwitchRange {
    std::string prefix;
    int games;
    std::vector<std::string> music;
};

// Every set's game and music switches, as a first start seeds them.
const std::vector<SwitchRange>& switchRanges() {
    static const std::vector<SwitchRange> ranges = {
        {"Vesk_options_", 14, {"Vesk_options_sound"}},
        {"Nilka_options_", 16, {"Nilka_options_sound"}},
        {"Pemb_options_", 13, {"Pemb_options_sound"}},
        {"Dravo_options_", 18, {"Dravo_options_sound"}},
        {"Orvi_options_", 18, {"Orvi_options_sound"}},
        {"Talo_options_", 18, {"Talo_options_sound"}},
        {"Sulo_options_", 34, {"Sulo1_options_sound", "Sulo2_options_sound"}},
    };
    return ranges;
}

// Counting starts at 1 and includes games: {"Vesk_options_", 14} gives Vesk_options_1 to
// Vesk_options_14, then Vesk_options_sound, 15 keys in all.
std::vector<std::string> switchesOf(const SwitchRange& r) {
    std::vector<std::string> keys;
    for (int n = 1; n <= r.games; ++n) keys.push_back(r.prefix + std::to_string(n));
    keys.insert(keys.end(), r.music.begin(), r.music.end());
    return keys;
}

class ShellLaunch : public ShellHarness {
public:
    void launch() { AppLifecycle().applicationDidFinishLaunching(); }
    // The process ends and starts again on the same store folder.
    void restart() {
        // The flush comes first so that the values a test has set are in the folder before the
        // store is closed and read back from it.
        store().flush();
        store().close();
        engine::Director::shared().reset();
        store().open(storeDir());
    }
};

// One row of the launch table. The test itself launches once after before has run, so a row about
// a second launch makes the first one inside before, which is why that function also gets the
// fixture.
struct LaunchCase {
    const char* name;
    std::function<void(ShellLaunch&, engine::KeyValueStore&)> before;
    int nbOpens;
    int difficulty;
    // Switches expected false (changed by a parent) and prefixes expected untouched (absent).
    std::vector<std::string> off;
    // A key named in off is looked up first, so it must exist as false even when its prefix is
    // listed here.
    std::vector<std::string> untouchedPrefixes;
};

TEST_F(ShellLaunch, SeedsOncePerSetAndRewritesThePerLaunchKeys) {
    const std::vector<LaunchCase> cases = {
        {"fresh install", [](ShellLaunch&, engine::KeyValueStore&) {}, 1, 1, {}, {}},
        {"second launch with switches changed",
         [](ShellLaunch& t, engine::KeyValueStore& s) {
             t.launch();
             s.setBool("Vesk_options_3", false);
             s.setBool("Sulo_options_34", false);
             s.setBool("Sulo2_options_sound", false);
             s.setInt("Pemb_options_difficulty", 3);
             // A launch must overwrite these four keys: the checks below want 0, false, false and
             // "General". The three switches and the difficulty set above must survive the restart
             // instead.
             s.setInt("nbRightQuestionsInRow", 2);
             s.setBool("didPlaySecondSong", true);
             s.setBool("IS_IPAD", true);
             s.setString("active_game", "Talo");
             t.restart();
         },
         2, 3, {"Vesk_options_3", "Sulo_options_34", "Sulo2_options_sound"}, {}},
        {"only the home set seeded before",
         [](ShellLaunch&, engine::KeyValueStore& s) {
             // This flag makes the launch pass over the set: Nilka_options_2 stays false, the
             // other 15 numbered keys and the music key stay absent, and the six remaining sets
             // are seeded as usual.
             s.setBool("setup_nilka_5", true);
             s.setBool("Nilka_options_2", false);
         },
         1, 1, {"Nilka_options_2"}, {"Nilka_options_"}},
        {"the launch count at its top stays there",
         [](ShellLaunch&, engine::KeyValueStore& s) { s.setInt("nb_opens", INT_MAX); }, INT_MAX, 1, {}, {}},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.name);
        store().clearAll();
        c.before(*this, store());
        launch();

        EXPECT_EQ(store().getInt("nb_opens"), c.nbOpens);
        EXPECT_EQ(store().getInt("Pemb_options_difficulty"), c.difficulty);
        // has() tells a stored 0 from a missing key, and the fallback of -1 would show if the read
        // found nothing. The false flags are read with a fallback of true for the same reason.
        EXPECT_TRUE(store().has("nbRightQuestionsInRow"));
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow", -1), 0);
        EXPECT_TRUE(store().has("didPlaySecondSong"));
        EXPECT_FALSE(store().getBool("didPlaySecondSong", true));
        EXPECT_TRUE(store().has("IS_IPAD"));
        EXPECT_FALSE(store().getBool("IS_IPAD", true));
        EXPECT_EQ(store().getString("active_game"), "General");
        for (const char* setup : {"setup_vesk_6", "setup_nilka_5", "setup_pemb_6", "setup_dravo_6", "setup_orvi_6",
                                  "setup_talo_6", "setup_sulo_6"})
            EXPECT_TRUE(store().getBool(setup)) << setup;

        for (const SwitchRange& range : switchRanges()) {
            bool untouched = std::find(c.untouchedPrefixes.begin(), c.untouchedPrefixes.end(), range.prefix) !=
                             c.untouchedPrefixes.end();
            for (const std::string& key : switchesOf(range)) {
                bool off = std::find(c.off.begin(), c.off.end(), key) != c.off.end();
                if (off) {
                    EXPECT_TRUE(store().has(key)) << key;
                    EXPECT_FALSE(store().getBool(key, true)) << key;
                } else if (untouched) {
                    EXPECT_FALSE(store().has(key)) << key;
                } else {
                    EXPECT_TRUE(store().getBool(key)) << key;
                }
            }
        }
        engine::Director::shared().reset();
    }
}

TEST_F(ShellLaunch, SeededSettingsReachTheDiskWithinTheLaunch) {
    launch();
    // No frame has ended yet: a second reader of the folder sees what the launch's own flushes wrote.
    engine::KeyValueStore onDisk;
    ASSERT_TRUE(onDisk.open(storeDir()));
    EXPECT_EQ(onDisk.getInt("nb_opens"), 1);
    EXPECT_TRUE(onDisk.getBool("setup_vesk_6"));
    // The last numbered switch of the first range and, below, the last key of the last range, so
    // the sample spans the table.
    EXPECT_TRUE(onDisk.getBool("Vesk_options_14"));
    EXPECT_TRUE(onDisk.getBool("Sulo2_options_sound"));
}

TEST_F(ShellLaunch, LoadsTheSevenSetsServicesInLaunchOrder) {
    TempDir empty;  // every table is missing, so each set's read leaves one line naming its file
    engine::FileUtils::setAssetRoot(empty.path());
    bridge->language = "fr";
    launch();

    // The order is taken from the log. The leading slash keeps a table from matching the tail of a
    // longer file name, and the comparison with the full list also fails if a table is logged
    // twice.
    std::vector<std::string> order;
    for (const std::string& line : logs().lines())
        for (const char* table : {"vesk.j", "zornilka.j", "zororvi.j", "zordravo.j", "zorpemb.j", "zortalo.j", "sulo.j"})
            if (line.find(std::string("/") + table) != std::string::npos) order.push_back(table);
    EXPECT_EQ(order, (std::vector<std::string>{"vesk.j", "zornilka.j", "zororvi.j", "zordravo.j", "zorpemb.j",
                                               "zortalo.j", "sulo.j"}));
    // One question to the platform for each set; an answer kept from the first set would give
    // fewer than seven.
    EXPECT_EQ(bridge->count("getLanguage"), 7u);
}

TEST_F(ShellLaunch, StoredEnglishFlagAgreesWithTheCode) {
    struct Case {
        const char* platform;
        bool forced;
        const char* lastLanguage;
        const char* code;
    };
    // Unless a language is forced the platform's code counts; once it is, last_language wins. In
    // the third row the platform says "fr" but "en" is forced, so the code is "en" and the stored
    // EN flag must be true.
    const Case cases[] = {
        {"en", false, "", "en"},
        {"fr", false, "", "fr"},
        {"fr", true, "en", "en"},
        {"en", true, "ru", "ru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " forced " + c.lastLanguage);
        store().clearAll();
        bridge->language = c.platform;
        store().setBool("forced_language", c.forced);
        store().setString("last_language", c.lastLanguage);
        launch();
        EXPECT_EQ(ServicesCommon::languageString(), c.code);
        EXPECT_EQ(store().getBool("EN"), std::string(c.code) == "en");
        engine::Director::shared().reset();
    }
}

TEST_F(ShellLaunch, RunsTheIntroWhichPassesToTheLogo) {
    launch();
    // The launch alone makes no sound: the jingle needs the first frame, in which the intro
    // enters, and the second frame replaces the intro with the logo scene.
    EXPECT_TRUE(audio().record().empty());
    frames(1);
    EXPECT_EQ(findAll<Intro>().size(), 1u);
    EXPECT_TRUE(logs().contains("TEST2"));
    // The logo scene was built while the intro entered: its jingle plays under the launch's prefix.
    ASSERT_FALSE(audio().record().empty());
    EXPECT_EQ(audio().record().front().op, "playEffect");
    EXPECT_EQ(audio().record().front().resolved, "General_vbtag.mp3");
    frames(1);
    EXPECT_TRUE(findAll<Intro>().empty());
    EXPECT_EQ(findAll<Intro2>().size(), 1u);
}

}  // namespace
