/*
 * Pins down how Value converts between types, answers lookups, compares and changes type when
 * built up. One table runs every scalar reader over a row per kind of value, and the remaining
 * tests take float range, text round trips, missed lookups, equality and the builders in turn.
 * ValuePrinter.h is included so that a failed comparison shows the tree in readable form.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ValuePrinter.h"

using engine::Value;

namespace {

constexpr int64_t kMaxI = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinI = std::numeric_limits<int64_t>::min();
const double kInf = std::numeric_limits<double>::infinity();

TEST(ValueTest, ScalarsConvertBetweenTypes) {
    struct Case {
        const char* label;
        Value value;
        bool asBool;
        // Reals are cut toward zero, so 2.75 gives 2 and -2.75 gives -2, and anything out of range
        // stops at the nearest limit: 1e300 gives kMaxI.
        int64_t asInt;
        // Compared exactly. 2^63-1 has no double of its own, so kMaxI is expected as 2^63. In the
        // same way the text 9007199254740993, which is 2^53+1, keeps its last digit as an integer
        // but becomes 9007199254740992 as a double.
        double asDouble;
        std::string asString;
    };
    // Text is read as a number from its start: " 42abc" skips the blank, stops at the a and gives
    // 42, while "abc" gives 0. Text is true when that number is not zero or when it is a word such
    // as "TRUE" or "yes", so "-0" and "abc" are false. Arrays and dictionaries read as false, zero
    // and empty text even when they hold items.
    const Case cases[] = {
        {"null", Value(), false, 0, 0.0, ""},
        {"true", Value(true), true, 1, 1.0, "true"},
        {"false", Value(false), false, 0, 0.0, "false"},
        {"int", Value(12), true, 12, 12.0, "12"},
        {"zero int", Value(0), false, 0, 0.0, "0"},
        {"negative int", Value(-3), true, -3, -3.0, "-3"},
        {"int64 max", Value(kMaxI), true, kMaxI, 9223372036854775808.0, "9223372036854775807"},
        {"real", Value(2.75), true, 2, 2.75, "2.75"},
        {"negative real truncates toward zero", Value(-2.75), true, -2, -2.75, "-2.75"},
        {"real keeps its shortest text", Value(0.1), true, 0, 0.1, "0.1"},
        {"small real is still true", Value(0.25), true, 0, 0.25, "0.25"},
        {"huge real saturates", Value(1e300), true, kMaxI, 1e300, "1e+300"},
        {"huge negative real saturates", Value(-1e300), true, kMinI, -1e300, "-1e+300"},
        {"numeric text", Value("12"), true, 12, 12.0, "12"},
        {"text with blanks and a tail", Value(" 42abc"), true, 42, 42.0, " 42abc"},
        {"text with a plus", Value("+7"), true, 7, 7.0, "+7"},
        {"decimal text", Value("3.9"), true, 3, 3.9, "3.9"},
        {"exponent text", Value("1e3"), true, 1000, 1000.0, "1e3"},
        {"integer text beyond a double", Value("9007199254740993"), true, 9007199254740993,
         9007199254740992.0, "9007199254740993"},
        {"overflowing text", Value("1e999"), true, kMaxI, kInf, "1e999"},
        {"underflowing text", Value("1e-999"), false, 0, 0.0, "1e-999"},
        {"negative zero text", Value("-0"), false, 0, 0.0, "-0"},
        {"word true", Value("TRUE"), true, 0, 0.0, "TRUE"},
        {"word yes", Value("yes"), true, 0, 0.0, "yes"},
        {"other word", Value("abc"), false, 0, 0.0, "abc"},
        {"empty text", Value(""), false, 0, 0.0, ""},
        {"array", Value(Value::Array{Value(1)}), false, 0, 0.0, ""},
        {"dictionary", Value(Value::Dictionary{{"a", Value(1)}}), false, 0, 0.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asDouble(), c.asDouble);
        // Casting a finite double beyond float's range is undefined behaviour, so rows such as
        // 1e300 skip this check; the next test covers them with literal infinities.
        if (std::fabs(c.asDouble) <= std::numeric_limits<float>::max()) {
            EXPECT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
        }
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, FloatSaturatesBeyondItsRange) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Value(1e300).asFloat(), inf);
    EXPECT_EQ(Value(-1e300).asFloat(), -inf);
    // The largest float is about 3.4e38, so 1e39 just overflows while 3.0e38 below still fits.
    EXPECT_EQ(Value("1e39").asFloat(), inf);
    EXPECT_EQ(Value(3.0e38).asFloat(), 3.0e38f);
}

TEST(ValueTest, RealTextReadsBackExactly) {
    // The last two are the smallest positive and the largest finite double, where text with too
    // few digits would read back as another number.
    for (double d : {0.1, 1.0 / 3.0, -123.456e-7, 5e-324, 1.7976931348623157e308}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Value(Value(d).asString()).asDouble(), d);
    }
}

TEST(ValueTest, LookupsThatMissGiveNull) {
    Value tree(Value::Dictionary{
        {"list", Value(Value::Array{Value(1), Value("two")})},
        {"inner", Value(Value::Dictionary{{"x", Value(5)}})},
        {"n", Value(3)},
    });
    EXPECT_EQ(tree["inner"]["x"].asInt(), 5);
    EXPECT_EQ(tree["list"].at(1).asString(), "two");
    EXPECT_TRUE(tree.has("n"));
    EXPECT_FALSE(tree.has("missing"));
    EXPECT_EQ(tree.size(), 3u);

    EXPECT_TRUE(tree["missing"].isNull());
    // A miss gives a null Value that can itself be searched, so a whole chain of lookups needs no
    // check in between.
    EXPECT_TRUE(tree["missing"]["deeper"].at(0).isNull());
    // The list holds two items, so index 2 is the first one past its end.
    EXPECT_TRUE(tree["list"].at(2).isNull());
    EXPECT_TRUE(tree["list"]["x"].isNull());  // key on an array
    EXPECT_TRUE(tree["inner"].at(0).isNull());  // index on a dictionary
    EXPECT_TRUE(tree["n"]["x"].isNull());
    EXPECT_FALSE(tree["n"].has("x"));
    // A scalar acts as an empty container here: size zero, no keys, and empty array and dictionary
    // views.
    EXPECT_EQ(tree["n"].size(), 0u);
    EXPECT_TRUE(tree["n"].asArray().empty());
    EXPECT_TRUE(tree["n"].asDictionary().empty());
}

TEST(ValueTest, EqualityComparesTypeAndContents) {
    // Both read as 1 through asInt(), yet the differing type alone makes them unequal.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(false), Value());
    Value a, b;
    a.set("k", Value(Value::Array{Value(1), Value(2.5)}));
    b.set("k", Value(Value::Array{Value(1), Value(2.5)}));
    EXPECT_EQ(a, b);
    // The two trees now differ only in the second item of a nested array, so equality has to go
    // all the way down.
    b.set("k", Value(Value::Array{Value(1), Value(2.25)}));
    EXPECT_NE(a, b);
}

TEST(ValueTest, BuildersReplaceAValueOfAnotherType) {
    Value v(7);
    // The 7 is dropped, not kept as the first item: after both appends the array holds just "a"
    // and 2.
    v.append(Value("a"));
    v.append(Value(2));
    EXPECT_EQ(v, Value(Value::Array{Value("a"), Value(2)}));
    // Setting a key on an array discards its items and starts a dictionary with this one key.
    v.set("k", Value(true));
    EXPECT_EQ(v, Value(Value::Dictionary{{"k", Value(true)}}));
    v.set("k", Value(false));
    EXPECT_EQ(v["k"], Value(false));
}

}  // namespace
