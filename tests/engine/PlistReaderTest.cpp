/*
 * Feeds PlistReader property lists in XML and binary form, from fixture files and from bytes built
 * with libplist, and compares the result with a Value tree. Good input must give the expected tree
 * and log nothing. Unreadable input must give an empty dictionary and exactly one log line, so
 * each such case gets its own LogCapture, made just before the read.
 */
#include "engine/PlistReader.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <string>

#include "harness/TempDir.h"
#include "ValuePrinter.h"
#include "harness/LogCapture.h"

using engine::PlistReader;
using engine::Value;

namespace {

const std::string kXml = std::string(LG_FIXTURES) + "/engine/nested.plist";
const std::string kBinary = std::string(LG_FIXTURES) + "/engine/nested.bplist";
const std::string kBroken = std::string(LG_FIXTURES) + "/engine/broken.plist";

Value dict(Value::Dictionary d) { return Value(std::move(d)); }
Value array(Value::Array a) { return Value(std::move(a)); }

// What nested.plist (and nested.bplist, made from it with libplist) holds.
Value expectedNested() {
    // The literals in the name are split after \xBC because a hex escape takes in as many hex
    // digits as follow, and the c of the next letters would be read as one more.
    return dict({
        {"frames", dict({
            {"apple.png", dict({{"frame", Value("{{2,4},{60,62}}")}, {"rotated", Value(true)},
                                {"sourceSize", Value("{64,64}")}})},
            {"pear.png", dict({{"frame", Value("{{64,4},{30,40}}")}, {"rotated", Value(false)},
                               {"sourceSize", Value("{32,48}")}})},
        })},
        {"metadata", dict({{"format", Value(2)}, {"textureFileName", Value("fruit.png")}})},
        {"name", Value("Fr\xC3\xBC" "chte & Gem\xC3\xBC" "se")},
        {"angle", Value(-12.5)},
        {"offset", Value(-7)},
        {"list", array({Value(1), Value(0.25), Value("two"), Value(false), array({Value(3)}),
                        dict({{"deep", Value("yes")}})})},
        {"nothing", dict({})},
        {"none", array({})},
    });
}

std::string toBinary(plist_t root) {
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    // Copied by length, since the binary form may contain zero bytes; the library's own buffer is
    // then released with free().
    std::string out(bytes, length);
    std::free(bytes);
    return out;
}

std::string toXml(plist_t root) {
    char* text = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &text, &length);
    std::string out(text, length);
    std::free(text);
    return out;
}

TEST(PlistReaderTest, ReadsXmlAndBinaryFixturesAlike) {
    testing_support::LogCapture log;
    EXPECT_EQ(PlistReader::readFile(kXml), expectedNested());
    EXPECT_EQ(PlistReader::readFile(kBinary), expectedNested());
    EXPECT_TRUE(log.lines().empty());
}

TEST(PlistReaderTest, ConvertsEveryKindOfNode) {
    plist_t root = plist_new_dict();
    // The library takes the number unsigned: -40000 goes in as 2^64 - 40000, and the reader must
    // hand it back negative.
    plist_dict_set_item(root, "negative", plist_new_uint(static_cast<uint64_t>(int64_t{-40000})));
    plist_dict_set_item(root, "large", plist_new_uint(uint64_t{1} << 40));
    plist_dict_set_item(root, "date", plist_new_date(86400, 0));
    plist_dict_set_item(root, "data", plist_new_data("\0\x01z\xff", 4));
    plist_dict_set_item(root, "real", plist_new_real(1.0));
    plist_dict_set_item(root, "text", plist_new_string("x<&>y"));
    plist_t items = plist_new_array();
    plist_array_append_item(items, plist_new_bool(1));
    plist_t inner = plist_new_dict();
    plist_dict_set_item(inner, "k", plist_new_string(""));
    // Appending or setting hands the node over to its container, so inner and items must not be
    // freed separately; the one plist_free() on the root covers them.
    plist_array_append_item(items, inner);
    plist_dict_set_item(root, "items", items);
    // The XML is taken before the two dates with fractions are added, so only the binary result is
    // expected to contain them.
    const std::string xml = toXml(root);
    // XML dates keep whole seconds only; the binary form keeps the microseconds.
    plist_dict_set_item(root, "fineDate", plist_new_date(86400, 250000));
    plist_dict_set_item(root, "oldDate", plist_new_date(-86400, 250000));
    const std::string binary = toBinary(root);
    plist_free(root);

    const Value expected = dict({
        {"negative", Value(-40000)},
        {"large", Value(int64_t{1} << 40)},
        {"date", Value(86400.0)},
        {"data", Value(std::string("\0\x01z\xff", 4))},
        {"real", Value(1.0)},
        {"text", Value("x<&>y")},
        {"items", array({Value(true), dict({{"k", Value("")}})})},
    });
    testing_support::LogCapture log;
    EXPECT_EQ(PlistReader::readData(xml), expected);
    Value expectedBinary = expected;
    expectedBinary.set("fineDate", Value(86400.25));
    // 250000 microseconds are 0.25 s, added to the seconds even when these are negative: -86400 +
    // 0.25 = -86399.75.
    expectedBinary.set("oldDate", Value(-86399.75));
    EXPECT_EQ(PlistReader::readData(binary), expectedBinary);
    EXPECT_TRUE(log.lines().empty());
}

TEST(PlistReaderTest, KeepsARootThatIsNotADictionary) {
    plist_t root = plist_new_array();
    plist_array_append_item(root, plist_new_uint(5));
    const std::string binary = toBinary(root);
    plist_free(root);
    // An array at the root comes back as it is, not wrapped in a dictionary.
    EXPECT_EQ(PlistReader::readData(binary), array({Value(5)}));
}

TEST(PlistReaderTest, UnreadableFileGivesEmptyDictionaryAndOneLogLine) {
    testing_support::TempDir dir;
    const std::string binary = testing_support::readFile(kBinary);
    struct Case {
        const char* label;
        std::string path;
        const char* contents;  // written to path first unless null
        std::string bytes;
    };
    const Case cases[] = {
        {"missing", dir / "missing.plist", nullptr, ""},
        {"folder", dir.path(), nullptr, ""},
        {"broken xml fixture", kBroken, nullptr, ""},
        {"empty", dir / "empty.plist", "", ""},
        {"garbage", dir / "garbage.plist", "x", "\x89PNG\r\n\x1a\n not a plist at all"},
        {"truncated binary", dir / "cut.bplist", "x", binary.substr(0, binary.size() / 2)},
        {"binary header only", dir / "header.bplist", "x", "bplist00"},
        {"xml without a plist", dir / "other.xml", "x", "<?xml version=\"1.0\"?><html></html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // contents only tells whether to write; the bytes written come from the other field. The
        // empty case has a non-null empty string, so a file of no bytes is created.
        if (c.contents) testing_support::writeFile(c.path, c.bytes);
        testing_support::LogCapture log;
        Value v = PlistReader::readFile(c.path);
        EXPECT_TRUE(v.isDictionary());
        EXPECT_EQ(v.size(), 0u);
        // ASSERT rather than EXPECT, because the next check reads the first line and needs it to
        // exist.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("PlistReader: cannot read " + c.path), std::string::npos)
            << log.lines()[0];
    }
}

TEST(PlistReaderTest, UnreadableDataGivesEmptyDictionaryAndOneLogLine) {
    const std::string binary = testing_support::readFile(kBinary);
    // The fourth entry loses only its final byte. A binary property list ends in a fixed-size
    // trailer that leads to everything else, so even that loss leaves it unreadable.
    const std::string cases[] = {"", "garbage", binary.substr(0, 20), binary.substr(0, binary.size() - 1),
                                 testing_support::readFile(kBroken)};
    for (const std::string& bytes : cases) {
        // Traced by size, since the bytes themselves may be binary.
        SCOPED_TRACE(bytes.size());
        testing_support::LogCapture log;
        Value v = PlistReader::readData(bytes);
        EXPECT_TRUE(v.isDictionary());
        EXPECT_EQ(v.size(), 0u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("PlistReader"), std::string::npos);
    }
}

}  // namespace

namespace {

std::string hostile(const std::string& name) { return std::string(LG_FIXTURES) + "/hostile/" + name; }

TEST(PlistReaderTest, HostileFilesAreRefusedAsDamagedWithOneLogLine) {
    struct Case {
        const char* file;
        const char* reason;
    };
    // The phrase paired with each file must appear in the log line, so a file turned down for some
    // other cause fails the test.
    const Case cases[] = {
        {"nul_byte.plist", "NUL byte"},
        {"deep.plist", "nested too deep"},
        {"self_loop.bplist", "refers to itself"},
        {"laughs.bplist", "budget"},
        {"huge_count.bplist", "offset table"},
        {"bad_offset.bplist", "outside the object area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::LogCapture log;
        const Value v = PlistReader::readFile(hostile(c.file));
        EXPECT_TRUE(v.isDictionary());
        EXPECT_EQ(v.size(), 0u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("PlistReader: cannot read " + hostile(c.file)), std::string::npos);
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
