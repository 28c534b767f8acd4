/*
 * Exercises the key-value store against real folders: set values, flush, then open a second store
 * on the same folder and compare, so that what is checked has been through settings.json. Around
 * that round trip the tests damage the file, plant leftover temporaries, make writes fail and kill
 * a process, and check both the values and the exact number of log lines. A store must be opened
 * on a folder before it can save; without one it works in memory and its flushes return false. The
 * dirty flag links setters and flushes: a real change sets it, a successful write clears it and a
 * failed write leaves it set.
 */
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "harness/TempDir.h"
#include "engine/JsonReader.h"
#include "harness/LogCapture.h"

using engine::KeyValueStore;
using testing_support::fileExists;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

// Gives each test its own folder. Tests that reopen use separate store objects, so nothing passes
// between them except through the file.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The shared store outlives a single test, so it is closed here; otherwise the next test to
    // use it would find it still open on this folder. TearDown runs before dir_ is destroyed.
    void TearDown() override { KeyValueStore::shared().close(); }

    std::string file() const { return dir_ / "settings.json"; }
    // Builds the name under which the store sets a bad file aside, for example
    // settings.json.damaged-1 for n = 1.
    std::string damaged(int n) const { return file() + ".damaged-" + std::to_string(n); }

    testing_support::TempDir dir_;
};

TEST_F(KeyValueStoreTest, MissingKeysGiveDefaults) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    EXPECT_FALSE(store.has("k"));
    EXPECT_FALSE(store.getBool("k"));
    EXPECT_EQ(store.getInt("k"), 0);
    EXPECT_EQ(store.getFloat("k"), 0.0f);
    EXPECT_EQ(store.getString("k"), "");
    EXPECT_TRUE(store.getBool("k", true));
    EXPECT_EQ(store.getInt("k", -5), -5);
    EXPECT_EQ(store.getFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("k", "en"), "en");
    EXPECT_FALSE(fileExists(file())) << "reading must not create the file";
}

TEST_F(KeyValueStoreTest, ValuesSurviveAReopen) {
    {
        // This store lives in an inner block and is gone before the second one opens, so the
        // values below can only come from the file.
        KeyValueStore store;
        ASSERT_TRUE(store.open(dir_.path()));
        store.setBool("sound", true);
        store.setBool("music", false);
        store.setInt("level", -42);
        store.setInt("max", INT_MAX);
        store.setInt("min", INT_MIN);
        // 0.1f has no exact binary form. The file must hold enough digits to restore the very same
        // float, since the check below uses plain equality.
        store.setFloat("volume", 0.1f);
        store.setFloat("big", -3.5e37f);
        // The smallest positive float would come back as 0 if it were written with a fixed number
        // of decimals.
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setString("name", "Anna");
        store.setString("empty", "");
        // Set and removed before any flush, so the key must not reach the file.
        store.setInt("gone", 1);
        store.remove("gone");
        EXPECT_TRUE(store.isDirty());
        ASSERT_TRUE(store.flushIfDirty());
        EXPECT_FALSE(store.isDirty());
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    EXPECT_TRUE(store.getBool("sound"));
    EXPECT_TRUE(store.has("music"));
    // The default is the opposite of the stored value, so a lost entry cannot pass for a stored
    // false. The empty string below is checked against "x" for the same reason.
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getInt("level"), -42);
    EXPECT_EQ(store.getInt("max"), INT_MAX);
    EXPECT_EQ(store.getInt("min"), INT_MIN);
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    EXPECT_EQ(store.getFloat("big"), -3.5e37f);
    EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.getString("name"), "Anna");
    EXPECT_TRUE(store.has("empty"));
    EXPECT_EQ(store.getString("empty", "x"), "");
    EXPECT_FALSE(store.has("gone"));
}

TEST_F(KeyValueStoreTest, ReadingAsAnotherTypeConverts) {
    // One stored value and what each of the four getters must make of it. The setter is a plain
    // function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* label;
        void (*set)(KeyValueStore&);
        bool asBool;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Floats lose their fraction towards zero as ints (2.5 gives 2, -0.75 gives 0) and stop at
    // INT_MAX when too large, as 1e20 does. As bools they are true unless zero, so -0.75 is true
    // although its int is 0. Text is read as a number where it is one; "true" gives a true bool
    // but 0 as a number, and "en" gives false and 0.
    const Case cases[] = {
        {"int", [](KeyValueStore& s) { s.setInt("k", 3); }, true, 3, 3.0f, "3"},
        {"zero int", [](KeyValueStore& s) { s.setInt("k", 0); }, false, 0, 0.0f, "0"},
        {"true", [](KeyValueStore& s) { s.setBool("k", true); }, true, 1, 1.0f, "true"},
        {"false", [](KeyValueStore& s) { s.setBool("k", false); }, false, 0, 0.0f, "false"},
        {"float", [](KeyValueStore& s) { s.setFloat("k", 2.5f); }, true, 2, 2.5f, "2.5"},
        {"whole float", [](KeyValueStore& s) { s.setFloat("k", 2.0f); }, true, 2, 2.0f, "2"},
        {"negative float", [](KeyValueStore& s) { s.setFloat("k", -0.75f); }, true, 0, -0.75f, "-0.75"},
        {"float beyond int", [](KeyValueStore& s) { s.setFloat("k", 1e20f); }, true, INT_MAX, 1e20f, "1e+20"},
        {"numeric text", [](KeyValueStore& s) { s.setString("k", "12"); }, true, 12, 12.0f, "12"},
        {"decimal text", [](KeyValueStore& s) { s.setString("k", "0.5"); }, true, 0, 0.5f, "0.5"},
        {"text true", [](KeyValueStore& s) { s.setString("k", "true"); }, true, 0, 0.0f, "true"},
        {"text", [](KeyValueStore& s) { s.setString("k", "en"); }, false, 0, 0.0f, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::TempDir dir;
        KeyValueStore store;
        ASSERT_TRUE(store.open(dir.path()));
        c.set(store);
        ASSERT_TRUE(store.flush());
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.open(dir.path()));
        // The same expectations run on the store that was set and on one loaded from the file, so
        // a conversion may not depend on where the value came from.
        for (KeyValueStore* s : {&store, &reopened}) {
            EXPECT_EQ(s->getBool("k"), c.asBool);
            EXPECT_EQ(s->getInt("k"), c.asInt);
            EXPECT_EQ(s->getFloat("k"), c.asFloat);
            EXPECT_EQ(s->getString("k"), c.asString);
        }
    }
}

TEST_F(KeyValueStoreTest, WriteSurvivesAProcessKilledRightAfterItFlushed) {
    // The child does the writing and dies; the parent only reads the file afterwards. They share
    // no memory after the fork, so the child's values can reach the parent through the disk alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only async-safe-ish work and no test macros here: this process dies by SIGKILL.
        KeyValueStore& store = KeyValueStore::shared();
        store.open(dir_.path());
        store.setInt("stars", 17);
        store.setString("language", "de");
        store.setBool("music", true);
        store.setFloat("speed", 1.25f);
        store.flushIfDirty();
        // SIGKILL cannot be caught, so no destructor, exit handler or close() gets a chance to
        // save. Only what flushIfDirty already wrote counts.
        raise(SIGKILL);
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure the child really died by the signal; reaching _exit(3) would be a normal exit and
    // prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    testing_support::LogCapture log;
    KeyValueStore& store = KeyValueStore::shared();
    ASSERT_TRUE(store.open(dir_.path()));
    EXPECT_EQ(store.getInt("stars"), 17);
    EXPECT_EQ(store.getString("language"), "de");
    EXPECT_TRUE(store.getBool("music"));
    EXPECT_EQ(store.getFloat("speed"), 1.25f);
    // A finished flush leaves no temporary behind, and the silent log shows that the file loaded
    // without repair.
    EXPECT_FALSE(fileExists(file() + ".tmp"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsFromDefaults) {
    // Bytes of a valid file written by the store itself, made in a folder of its own, so that the
    // cut cases below start from the real format.
    std::string good;
    {
        testing_support::TempDir dir;
        KeyValueStore store;
        ASSERT_TRUE(store.open(dir.path()));
        store.setInt("k", 5);
        store.setString("name", "a longer text so the cut lands mid-value");
        ASSERT_TRUE(store.flush());
        good = readFile(dir / "settings.json");
    }
    struct Case {
        const char* label;
        std::string bytes;
    };
    // Covers no text, cut text, binary data and valid JSON whose root is not an object; all are
    // treated as damage to the whole file. The explicit lengths keep the NUL bytes in the strings.
    // Cutting at the last closing brace leaves everything but the end of the root object.
    const Case cases[] = {
        {"empty", ""},
        {"blank", " \n\t\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"missing its last byte", good.substr(0, good.find_last_of('}'))},
        {"zero-filled", std::string(64, '\0')},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"plain text", "sound=on\nlevel=3\n"},
        {"array root", "[1, 2]"},
        {"text root", "\"k\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::TempDir dir;
        const std::string path = dir / "settings.json";
        writeFile(path, c.bytes);

        testing_support::LogCapture log;
        KeyValueStore store;
        // Damage is not a failure to open: the store reports success and starts without values.
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_FALSE(store.has("k"));
        EXPECT_FALSE(store.has("a"));
        EXPECT_EQ(store.getInt("k", 9), 9);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(path + ".damaged-1"), std::string::npos) << log.lines()[0];
        ASSERT_TRUE(fileExists(path + ".damaged-1"));
        // The set-aside file must match byte for byte, so nothing the user had is lost.
        EXPECT_EQ(readFile(path + ".damaged-1"), c.bytes);
        // The file was moved, not copied, and opening alone does not write a new one.
        EXPECT_FALSE(fileExists(path));

        // It keeps working: the next write makes a good file and leaves the damaged one alone.
        store.setInt("k", 4);
        EXPECT_TRUE(store.flushIfDirty());
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.open(dir.path()));
        EXPECT_EQ(reopened.getInt("k"), 4);
        EXPECT_EQ(readFile(path + ".damaged-1"), c.bytes);
        // Still the one line from the first open: neither the new write nor the second load had
        // anything to report.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(KeyValueStoreTest, EachBadEntryIsDroppedAndLoggedAndEveryGoodOneKept) {
    struct Case {
        const char* label;
        std::string entry;  // stands between two good entries
        const char* key;    // as the log names it
    };
    // An entry on disk is a pair of type tag and value: i, f, b and s for int, float, bool and
    // text, and sx for text written as hex. Each case breaks one rule of that form. 4294967296 is
    // 2^32 and does not fit a 32-bit int, 1e39 is above the largest float of about 3.4e38, "abc"
    // has half a byte left over, and q is no hex digit.
    const Case cases[] = {
        {"untyped value", "\"k\": 3", "k"},
        {"entry too short", "\"k\": [\"i\"]", "k"},
        {"entry too long", "\"k\": [\"i\", 1, 2]", "k"},
        {"unknown type", "\"k\": [\"q\", 1]", "k"},
        {"int given as text", "\"k\": [\"i\", \"3\"]", "k"},
        {"int with a fraction", "\"k\": [\"i\", 2.5]", "k"},
        {"int beyond 32 bits", "\"k\": [\"i\", 4294967296]", "k"},
        {"float beyond its range", "\"k\": [\"f\", 1e39]", "k"},
        {"bool given as text", "\"k\": [\"b\", \"yes\"]", "k"},
        {"bool given as number", "\"k\": [\"b\", 1]", "k"},
        {"text given as number", "\"k\": [\"s\", 1]", "k"},
        {"bad hex text", "\"k\": [\"sx\", \"zz\"]", "k"},
        {"odd hex text", "\"k\": [\"sx\", \"abc\"]", "k"},
        {"bad hex key", "\"hex:6q\": [\"i\", 1]", "hex:6q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::TempDir dir;
        const std::string path = dir / "settings.json";
        // The bad entry sits in the middle: a proves that what came before it is kept, z that
        // loading goes on after it.
        const std::string bytes = "{\"a\": [\"i\", 1], " + c.entry + ", \"z\": [\"b\", true]}";
        writeFile(path, bytes);

        testing_support::LogCapture log;
        KeyValueStore store;
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(store.getInt("a"), 1);
        EXPECT_TRUE(store.getBool("z"));
        EXPECT_FALSE(store.has("k"));
        // One line for the dropped entry comes first, then one summary. Both are indexed below,
        // hence the ASSERT.
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_NE(log.lines()[0].find(std::string("dropped entry \"") + c.key + "\""), std::string::npos)
            << log.lines()[0];
        EXPECT_NE(log.lines()[1].find("kept the 2 good ones and copied the original to " + path + ".damaged-1"),
                  std::string::npos)
            << log.lines()[1];
        // Here the original is copied aside rather than moved, because most of it is still in use.
        // The copy keeps the dropped entry.
        EXPECT_EQ(readFile(path + ".damaged-1"), bytes);

        // The next flush writes the file again without the bad entry; it loads clean.
        EXPECT_TRUE(store.isDirty());
        ASSERT_TRUE(store.flushIfDirty());
        // Forgets the two lines of the first load, so that the check below sees only what the
        // second load logs.
        log.clear();
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.open(dir.path()));
        EXPECT_EQ(reopened.getInt("a"), 1);
        EXPECT_TRUE(reopened.getBool("z"));
        EXPECT_TRUE(log.lines().empty());
        EXPECT_FALSE(fileExists(path + ".damaged-2"));
    }
}

TEST_F(KeyValueStoreTest, StaleTemporariesOfAnyKindAreRemovedOrBypassed) {
    // Stands outside the store's folder as the target of the symlink case. If the store wrote
    // through the link, this text would change.
    testing_support::TempDir outside;
    writeFile(outside / "victim", "untouched");
    struct Case {
        const char* label;
        void (*make)(const std::string& tmp, const std::string& victim);
    };
    // Each kind would stop a plain open and write in its own way: a folder cannot be opened for
    // writing, opening a fifo for writing waits for a reader, a symlink leads elsewhere, and a
    // partial file holds old bytes.
    const Case cases[] = {
        {"folder", [](const std::string& tmp, const std::string&) { ASSERT_EQ(::mkdir(tmp.c_str(), 0755), 0); }},
        {"fifo", [](const std::string& tmp, const std::string&) { ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0); }},
        {"symlink out",
         [](const std::string& tmp, const std::string& victim) { ASSERT_EQ(::symlink(victim.c_str(), tmp.c_str()), 0); }},
        {"half-written file", [](const std::string& tmp, const std::string&) { writeFile(tmp, "{\"k\": [\"i\""); }},
    };
    for (const Case& c : cases) {
        // Runs every kind under the plain temporary name and under one with an added suffix.
        for (const char* suffix : {".tmp", ".tmp-a1B2c3"}) {
            SCOPED_TRACE(std::string(c.label) + " " + suffix);
            testing_support::TempDir dir;
            c.make(dir / (std::string("settings.json") + suffix), outside / "victim");
            testing_support::LogCapture log;
            KeyValueStore store;
            ASSERT_TRUE(store.open(dir.path()));
            // Several flushes in a row, since the first one getting past the obstacle does not
            // show that later ones do. The reopened store must see the last value, 3.
            for (int value = 1; value <= 3; ++value) {
                store.setInt("k", value);
                ASSERT_TRUE(store.flushIfDirty());
            }
            KeyValueStore reopened;
            ASSERT_TRUE(reopened.open(dir.path()));
            EXPECT_EQ(reopened.getInt("k"), 3);
            EXPECT_TRUE(log.lines().empty());
            EXPECT_EQ(readFile(outside / "victim"), "untouched");
        }
    }
}

TEST_F(KeyValueStoreTest, DamagedFileTakesTheFirstUnusedNumber) {
    // Numbers 1, 2 and 4 are taken, so the gap at 3 must be used. Going by a count of the files or
    // by the highest number would give 4 or 5, and 4 would overwrite an older copy.
    writeFile(damaged(1), "first");
    writeFile(damaged(2), "second");
    writeFile(damaged(4), "fourth");
    writeFile(file(), "{broken");
    testing_support::LogCapture log;
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    EXPECT_EQ(readFile(damaged(1)), "first");
    EXPECT_EQ(readFile(damaged(2)), "second");
    EXPECT_EQ(readFile(damaged(3)), "{broken");
    EXPECT_EQ(readFile(damaged(4)), "fourth");
    EXPECT_EQ(log.count("damaged-3"), 1u);
}

TEST_F(KeyValueStoreTest, KeysAndTextsOfAnyBytesRoundTrip) {
    // Each text serves as a key and as a value. "hex:6b", "6b" and "k" belong together: 6b is the
    // hex of k, so a key that merely looks encoded must not decode into another one. The split
    // literals stop a hex escape from swallowing the letters c and d that follow it, and the
    // explicit lengths keep the NUL bytes.
    const std::vector<std::string> texts = {
        "",
        " ",
        "two words",
        "quote\"inside",
        "back\\slash",
        "new\nline\r\n",
        "tab\tand\x01\x1f control",
        "\xC3\xBCn\xC3\xAF" "c\xC3\xB6" "de \xF0\x9F\x8D\x8E \xE6\x97\xA5\xE6\x9C\xAC",
        std::string("nul\0byte", 8),
        std::string("\0", 1),
        "\xff\xfe not utf-8",
        "\xC0\xAF overlong slash",
        "\xED\xA0\x80 lone surrogate",
        "{\"json\": [1]}",
        "hex:",
        "hex:6b",
        "6b",  // the hex of "k"
        "k",
        "/../settings.json",
    };
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(dir_.path()));
        for (size_t i = 0; i < texts.size(); ++i) {
            // The index is the value, so two keys that collapsed into one in the file would show
            // as a wrong number.
            store.setInt(texts[i], static_cast<int>(i));
            store.setString("text " + std::to_string(i), texts[i]);
        }
        ASSERT_TRUE(store.flush());
    }
    testing_support::LogCapture log;
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    EXPECT_TRUE(log.lines().empty());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(store.has(texts[i]));
        EXPECT_EQ(store.getInt(texts[i], -1), static_cast<int>(i));
        EXPECT_EQ(store.getString("text " + std::to_string(i), "?"), texts[i]);
    }
    // Whatever the keys held, the file is still one JSON object.
    engine::Value root;
    // Reads the file with the plain JSON reader, past the store's own decoding, to check the form
    // on disk.
    ASSERT_TRUE(engine::JsonReader::tryParse(readFile(file()), root));
    // Two entries per text, one with the text as key and one with it as value: 19 texts give 38.
    // Fewer would mean that two keys were written under the same name.
    EXPECT_EQ(root.size(), 2 * texts.size());
    EXPECT_EQ(readFile(file()).find('\0'), std::string::npos);
}

TEST_F(KeyValueStoreTest, UnchangedStoreDoesNotRewriteTheFile) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    store.setInt("level", 3);
    store.setString("name", "Anna");
    ASSERT_TRUE(store.flushIfDirty());
    // An equivalent file in another layout shows whether the store writes again.
    const std::string handWritten = "{\"name\":[\"s\",\"Anna\"],\"level\":[\"i\",3]}";
    writeFile(file(), handWritten);

    // Setting a value equal to the stored one, or removing a key that is not there, does not count
    // as a change.
    store.setInt("level", 3);
    store.setString("name", "Anna");
    store.remove("never set");
    EXPECT_FALSE(store.isDirty());
    EXPECT_TRUE(store.flushIfDirty());
    // Even flush(), which does not ask for a change by name, succeeds without writing when there
    // is none.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readFile(file()), handWritten);

    // Loading a file in a layout the store would not write itself is no reason to rewrite it,
    // neither on flush nor on close.
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(dir_.path()));
    EXPECT_TRUE(reopened.flushIfDirty());
    reopened.close();
    EXPECT_EQ(readFile(file()), handWritten);

    // One real change is enough for the file to be written again, which shows that the checks
    // above could have failed.
    store.setInt("level", 4);
    EXPECT_TRUE(store.isDirty());
    EXPECT_TRUE(store.flushIfDirty());
    EXPECT_NE(readFile(file()), handWritten);
}

TEST_F(KeyValueStoreTest, ChangingTheTypeOfAValueIsAChange) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
    // Int 1 and bool true read the same through getInt, so the comparison has to include the type.
    // The final getString tells them apart: a kept int would give "1".
    store.setBool("k", true);
    EXPECT_TRUE(store.isDirty());
    ASSERT_TRUE(store.flush());
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(dir_.path()));
    EXPECT_EQ(reopened.getString("k"), "true");
}

TEST_F(KeyValueStoreTest, OpenCreatesMissingFolders) {
    // The path ends in a slash; the file path checked below must still have a single one before
    // settings.json.
    const std::string nested = dir_ / "a/b/c/";
    KeyValueStore store;
    ASSERT_TRUE(store.open(nested));
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fileExists(dir_ / "a/b/c/settings.json"));
    EXPECT_EQ(store.filePath(), dir_ / "a/b/c/settings.json");
}

TEST_F(KeyValueStoreTest, FolderThatCannotBeMadeKeepsValuesInMemory) {
    // A regular file where a parent folder is needed makes creation fail whatever rights the test
    // runs with.
    writeFile(dir_ / "plainfile", "x");
    testing_support::LogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.open(dir_ / "plainfile/sub"));
    ASSERT_EQ(log.lines().size(), 1u);
    store.setInt("k", 2);
    EXPECT_EQ(store.getInt("k"), 2);
    // The value is still usable, but each flush must admit that nothing was saved. The single log
    // line is the one from open.
    EXPECT_FALSE(store.flushIfDirty());
    EXPECT_FALSE(store.flushIfDirty());
    EXPECT_EQ(log.lines().size(), 1u) << "the folder problem is reported once";
}

TEST_F(KeyValueStoreTest, TemporaryFileLeftByACrashIsIgnored) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(dir_.path()));
        store.setInt("k", 1);
        ASSERT_TRUE(store.flush());
    }
    // A crash between writing the temporary file and renaming it leaves this behind.
    writeFile(file() + ".tmp", "{\"k\": [\"i\", 2], \"half");
    testing_support::LogCapture log;
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    // The leftover holds a newer-looking 2; getting 1 shows that only settings.json is read.
    EXPECT_EQ(store.getInt("k"), 1);
    EXPECT_TRUE(log.lines().empty());
    // The leftover is cut off mid-text, yet it must not be taken for a damaged settings file and
    // set aside.
    EXPECT_FALSE(fileExists(damaged(1)));
    store.setInt("k", 3);
    ASSERT_TRUE(store.flush());
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(dir_.path()));
    EXPECT_EQ(reopened.getInt("k"), 3);
}

TEST_F(KeyValueStoreTest, FailedWriteKeepsTheOldFileIsLoggedOnceAndIsRetried) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
    const std::string before = readFile(file());

    // A file size limit makes every write fail, even for root.
    struct rlimit before_limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before_limit), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the test may raise the
    // soft one again without special rights.
    struct rlimit tiny = before_limit;
    tiny.rlim_cur = 1;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it turns
    // into an ordinary write error that the store can handle.
    void (*before_signal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    testing_support::LogCapture log;
    store.setInt("k", 2);
    // Stands for five frames of a game loop: each call tries and fails, but the log must not grow
    // with the frames.
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store.flushIfDirty());
    EXPECT_TRUE(store.isDirty());
    EXPECT_EQ(log.count("KeyValueStore: cannot save"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    // The failed attempts never touched the good file, so the value 1 is still on disk.
    EXPECT_EQ(readFile(file()), before);

    // The limit goes back before the signal handler does; in the other order, a write in between
    // could end the test process.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before_limit), 0);
    std::signal(SIGXFSZ, before_signal);
    // No setter is called again: the value 2 is still pending from the failed flushes and must be
    // written now.
    EXPECT_TRUE(store.flushIfDirty());
    EXPECT_FALSE(store.isDirty());
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(dir_.path()));
    EXPECT_EQ(reopened.getInt("k"), 2);
}

TEST_F(KeyValueStoreTest, NonFiniteFloatIsRefusedAndTheFileStaysReadable) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    store.setFloat("speed", 1.5f);
    ASSERT_TRUE(store.flush());
    testing_support::LogCapture log;
    // JSON has no spelling for NaN or infinity, so one such value could make the whole file
    // unreadable. The setter refuses it, logs each refusal, keeps the earlier 1.5 and creates no
    // new key.
    store.setFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("speed", std::numeric_limits<float>::infinity());
    store.setFloat("other", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.count("non-finite"), 3u);
    EXPECT_EQ(store.getFloat("speed"), 1.5f);
    EXPECT_FALSE(store.has("other"));
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
    log.clear();
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(dir_.path()));
    EXPECT_EQ(reopened.getFloat("speed"), 1.5f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeyValueStoreTest, ClearAllEmptiesTheStoreAndTheFile) {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir_.path()));
    store.setInt("a", 1);
    store.setString("b", "x");
    ASSERT_TRUE(store.flush());
    // Memory is empty at once. The reopened store then shows that the file was emptied too, so the
    // old values cannot return at the next start.
    store.clearAll();
    EXPECT_FALSE(store.has("a"));
    ASSERT_TRUE(store.flushIfDirty());
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(dir_.path()));
    EXPECT_FALSE(reopened.has("a"));
    EXPECT_FALSE(reopened.has("b"));
}

TEST_F(KeyValueStoreTest, OpeningAnotherFolderSavesPendingChangesFirst) {
    testing_support::TempDir other;
    KeyValueStore& store = KeyValueStore::shared();
    ASSERT_TRUE(store.open(dir_.path()));
    store.setInt("k", 8);
    // No flush comes before this second open: the store must save the pending 8 to the old folder
    // itself, before it drops its values and loads the new one.
    ASSERT_TRUE(store.open(other.path()));
    EXPECT_FALSE(store.has("k"));
    // A separate store reads the first folder, because the shared one now belongs to the other.
    KeyValueStore first;
    ASSERT_TRUE(first.open(dir_.path()));
    EXPECT_EQ(first.getInt("k"), 8);
}

TEST_F(KeyValueStoreTest, WithoutAFolderValuesStayInMemoryAndThatIsLoggedOnce) {
    testing_support::LogCapture log;
    KeyValueStore store;
    // open() is not called at all here, unlike the case where it was called and failed.
    store.setInt("k", 6);
    EXPECT_EQ(store.getInt("k"), 6);
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store.flushIfDirty());
    EXPECT_EQ(log.count("KeyValueStore: no folder"), 1u);
}

}  // namespace
