/*
 * Pins down how JSON text turns into engine::Value and how failure shows. Good text is compared
 * with Value trees built by hand, which also fixes which numbers become Int and which stay Real.
 * Bad text goes through both parse and tryParse: the first answers with an empty dictionary and
 * one log line, the second returns false, logs nothing and leaves its output alone. readFile is
 * checked on a fixture and on paths that cannot give a value. A LogCapture is created before the
 * calls whose log lines are counted.
 */
#include "engine/JsonReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "harness/TempDir.h"
#include "ValuePrinter.h"
#include "harness/LogCapture.h"

using engine::JsonReader;
using engine::Value;

namespace {

const std::string kTable = std::string(LG_FIXTURES) + "/engine/table.json";
const std::string kBroken = std::string(LG_FIXTURES) + "/engine/broken.json";

Value dict(Value::Dictionary d) { return Value(std::move(d)); }
Value array(Value::Array a) { return Value(std::move(a)); }

TEST(JsonReaderTest, ReadsTextTable) {
    const Value expected = dict({
        {"en", dict({{"hello", Value("Hello")}, {"apple", Value("apple")}, {"count", Value(3)}})},
        {"de", dict({{"hello", Value("Hallo")}, {"apple", Value("Apfel")}, {"count", Value(3)}})},
        {"fr", dict({{"hello", Value("Bonjour")}, {"apple", Value("pomme")},
                     {"quote", Value("l'\"arbre\"\n\xC3\xA9t\xC3\xA9 \xF0\x9F\x8D\x8E")}})},
        // Exact integers become Int whatever their spelling; the rest stay Real.
        {"numbers", array({Value(0), Value(-4), Value(2.5), Value(1000), Value(1), Value(-0.125),
                           Value(int64_t{9007199254740992}), Value(1e300)})},
        {"flags", dict({{"on", Value(true)}, {"off", Value(false)}, {"unset", Value()}})},
        {"empty", dict({})},
        {"nothing", array({})},
    });
    testing_support::LogCapture log;
    Value table = JsonReader::readFile(kTable);
    EXPECT_EQ(table, expected);
    // A null entry still counts as present, so has() can tell it from a name that is absent.
    EXPECT_TRUE(table["flags"].has("unset"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(JsonReaderTest, NumbersOutsideInt64StayReal) {
    Value v = JsonReader::parse("[9223372036854775807, -9223372036854775808, 1e19, -1e19]");
    // 2^63 - 1 is not a double: it reads as 2^63, which does not fit.
    EXPECT_TRUE(v.at(0).isReal());
    // -2^63 is a power of two and so exact as a double, which lets it become Int where its
    // positive neighbour cannot.
    EXPECT_EQ(v.at(1), Value(std::numeric_limits<int64_t>::min()));
    EXPECT_TRUE(v.at(2).isReal());
    EXPECT_TRUE(v.at(3).isReal());
}

TEST(JsonReaderTest, RepeatedNameKeepsTheFirstValue) {
    EXPECT_EQ(JsonReader::parse("{\"a\": 1, \"a\": 2}")["a"], Value(1));
}

TEST(JsonReaderTest, BrokenTextGivesEmptyDictionaryAndOneLogLine) {
    // The explicit length keeps the NUL inside the string: eight bytes of a complete object, one
    // NUL and one brace make 10. A reader that stopped at the NUL would accept it.
    const std::string cases[] = {
        "",
        "   \n",
        "{",
        "{\"a\": 1} trailing",
        "{\"a\": 1}{\"b\": 2}",
        "[1, 2,]",
        "{\"a\" 1}",
        "{'a': 1}",
        "nul",
        "\"unterminated",
        std::string("{\"a\": 1}\0{", 10),
        std::string(16, '\0'),
        testing_support::readFile(kBroken),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        testing_support::LogCapture log;
        Value v = JsonReader::parse(text);
        EXPECT_TRUE(v.isDictionary());
        EXPECT_EQ(v.size(), 0u);
        // ASSERT rather than EXPECT, because the next line indexes lines()[0].
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("JsonReader"), std::string::npos);

        log.clear();
        // The 7 is a marker: had tryParse cleared or half filled its output before failing, it
        // would be gone.
        Value untouched(7);
        EXPECT_FALSE(JsonReader::tryParse(text, untouched));
        EXPECT_EQ(untouched, Value(7));
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(JsonReaderTest, UnreadableFileGivesEmptyDictionaryAndOneLogLineNamingIt) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir / "empty.json", "");
    // Four ways to fail share one message: no file, a file without text, a folder in place of a
    // file, and a file whose text does not parse.
    const std::string cases[] = {dir / "missing.json", dir / "empty.json", dir.path(), kBroken};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        testing_support::LogCapture log;
        Value v = JsonReader::readFile(path);
        EXPECT_TRUE(v.isDictionary());
        EXPECT_EQ(v.size(), 0u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("JsonReader: cannot read " + path), std::string::npos)
            << log.lines()[0];
    }
}

}  // namespace
