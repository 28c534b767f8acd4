#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "harness/TempDir.h"
#include "platform/CommandLine.h"

namespace {

HostOptions parsed(const std::vector<std::string>& args) {
    HostOptions o;
    std::string error;
    EXPECT_TRUE(CommandLine::parse(args, o, error)) << error;
    return o;
}

TEST(CommandLine, NothingGivenMeansTheDefaults) {
    HostOptions o = parsed({});
    EXPECT_EQ(o.window, engine::Size(1152, 640));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.monkeySeed.has_value());
    EXPECT_EQ(o.seconds, 0);
    EXPECT_TRUE(o.assets.empty() && o.store.empty() && o.language.empty() && o.open.empty());
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    HostOptions o = parsed({"--assets", "/a", "--store=/s", "--links", "/l.conf", "--size", "800x600", "--language",
                            "ge", "--headless", "--monkey", "42", "--events=20000", "--screenshot", "out.png",
                            "--seconds", "2.5", "--open", "Pemb", "--set", "Vesk_options_3=false", "--set", "n=7"});
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.store, "/s");
    EXPECT_EQ(o.links, "/l.conf");
    EXPECT_EQ(o.window, engine::Size(800, 600));
    EXPECT_EQ(o.language, "ge");
    EXPECT_TRUE(o.headless);
    ASSERT_TRUE(o.monkeySeed.has_value());
    EXPECT_EQ(*o.monkeySeed, 42u);
    EXPECT_EQ(o.monkeyEvents, 20000);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.open, "Pemb");
    ASSERT_EQ(o.storeValues.size(), 2u);
    EXPECT_EQ(o.storeValues[0].key(), "Vesk_options_3");
    EXPECT_EQ(o.storeValues[1].key(), "n");
    EXPECT_EQ(parsed({"--script", "run.txt"}).script, "run.txt");
    EXPECT_TRUE(parsed({"--help"}).help);
}

TEST(CommandLine, BadArgumentsAreNamed) {
    const std::vector<std::pair<std::vector<std::string>, const char*>> cases = {
        {{"--colour", "red"}, "unknown option \"--colour\""},
        {{"stray"}, "unknown option \"stray\""},
        {{"--assets"}, "--assets needs a value"},
        {{"--size", "0x5"}, "bad value \"0x5\" for --size"},
        {{"--size", "10x"}, "--size"},
        {{"--size", "axb"}, "--size"},
        {{"--size", "9000x100"}, "--size"},
        {{"--size", "-5x100"}, "--size"},
        {{"--language", "de"}, "bad value \"de\" for --language"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--monkey", "-3", "--events", "5"}, "--monkey"},
        {{"--monkey", "1"}, "--monkey SEED and --events N go together"},
        {{"--events", "5"}, "--monkey SEED and --events N go together"},
        {{"--monkey", "1", "--events", "0"}, "--events"},
        {{"--monkey", "1", "--events", "5", "--script", "s"}, "cannot be used together"},
        {{"--open", "Letters"}, "bad value \"Letters\" for --open"},
        {{"--open", "vesk"}, "--open"},
        {{"--open", "General"}, "--open"},
        {{"--set", "=x"}, "--set"},
        {{"--set", "novalue"}, "--set"},
        {{"--set", "n=99999999999"}, "--set"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const auto& [args, says] : cases) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        HostOptions o;
        std::string error;
        EXPECT_FALSE(CommandLine::parse(args, o, error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(StoreAssignment, TrueFalseAndWholeNumbersAreTypedTheRestIsText) {
    testing_support::TempDir dir;
    engine::KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    struct Case {
        const char* given;
        StoreAssignment::Type type;
        const char* key;
        const char* storedAsText;
    };
    const std::vector<Case> cases = {
        {"a=true", StoreAssignment::Type::Bool, "a", "true"},
        {"b=false", StoreAssignment::Type::Bool, "b", "false"},
        {"n=42", StoreAssignment::Type::Int, "n", "42"},
        {"m=-7", StoreAssignment::Type::Int, "m", "-7"},
        {"t=hello world", StoreAssignment::Type::Text, "t", "hello world"},
        {"e=", StoreAssignment::Type::Text, "e", ""},
        {"f=1.5", StoreAssignment::Type::Text, "f", "1.5"},
        {"c=True", StoreAssignment::Type::Text, "c", "True"},
        {"d=-", StoreAssignment::Type::Text, "d", "-"},
        {"k=v=w", StoreAssignment::Type::Text, "k", "v=w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        std::optional<StoreAssignment> a = StoreAssignment::parse(c.given);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->key(), c.key);
        EXPECT_EQ(a->type(), c.type);
        a->applyTo(store);
        ASSERT_TRUE(store.has(c.key));
        switch (c.type) {
            case StoreAssignment::Type::Bool: EXPECT_EQ(store.getBool(c.key), std::string(c.storedAsText) == "true"); break;
            case StoreAssignment::Type::Int: EXPECT_EQ(store.getInt(c.key), std::stoi(c.storedAsText)); break;
            case StoreAssignment::Type::Text: EXPECT_EQ(store.getString(c.key), c.storedAsText); break;
        }
    }
    // Written through to the file: a new store over the same folder reads the same values.
    ASSERT_TRUE(store.flush());
    engine::KeyValueStore again;
    ASSERT_TRUE(again.open(dir.path()));
    EXPECT_TRUE(again.getBool("a"));
    EXPECT_EQ(again.getInt("m"), -7);
    EXPECT_EQ(again.getString("k"), "v=w");
}

}  // namespace
