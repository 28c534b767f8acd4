/*
 * Feeds argument lists to the command line parser and checks the resulting options, the wording of
 * refusals and the way arguments are written back as text. Accepted lists go through
 * parsedOptions, while refused ones call CommandLine::parse directly, because there the return
 * value and the error text are what counts. The cases together mark out the accepted ranges and
 * which options may be combined.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/ParsedOptions.h"

namespace {

TEST(CommandLine, NothingGivenMeansTheDefaults) {
    HostOptions o = parsedOptions({});
    EXPECT_EQ(o.window, engine::Size(1152, 640));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.monkeySeed.has_value());
    // Here 0 stands for no time given. It cannot be asked for by hand, as --seconds 0 is among the
    // refused values below.
    EXPECT_EQ(o.seconds, 0);
    EXPECT_TRUE(o.assets.empty() && o.store.empty() && o.language.empty() && o.open.empty());
}

TEST(CommandLine, EveryOptionLandsInItsField) {
    // Mixes the two spellings, a value as the next argument and a value after an equals sign, and
    // gives --set twice to show that its values add up in order.
    HostOptions o = parsedOptions({"--assets", "/a", "--store=/s", "--links", "/l.conf", "--size", "800x600",
                                   "--language", "ge", "--headless", "--monkey", "42", "--events=20000", "--screenshot",
                                   "out.png", "--seconds", "2.5", "--open", "Pemb", "--set", "Vesk_options_3=false",
                                   "--set", "n=7", "--seed", "9"});
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.store, "/s");
    EXPECT_EQ(o.links, "/l.conf");
    EXPECT_EQ(o.window, engine::Size(800, 600));
    EXPECT_EQ(o.language, "ge");
    EXPECT_TRUE(o.headless);
    // Stops the test when the seed is missing, since the next line reads through the optional.
    ASSERT_TRUE(o.monkeySeed.has_value());
    EXPECT_EQ(*o.monkeySeed, 42u);
    EXPECT_EQ(o.monkeyEvents, 20000);
    // The general seed and the monkey's seed are separate fields; 9 must not end up in place of
    // 42.
    EXPECT_EQ(o.seed, std::optional<uint64_t>(9));
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.open, "Pemb");
    ASSERT_EQ(o.storeValues.size(), 2u);
    EXPECT_EQ(o.storeValues[0].key(), "Vesk_options_3");
    EXPECT_EQ(o.storeValues[1].key(), "n");
    // Parsed on its own because --script is refused together with --monkey.
    EXPECT_EQ(parsedOptions({"--script", "run.txt"}).script, "run.txt");
    EXPECT_EQ(parsedOptions({"--open", "hub"}).open, "hub");
    EXPECT_EQ(parsedOptions({"--open", "Sulo2"}).open, "Sulo2");
    EXPECT_TRUE(parsedOptions({"--help"}).help);
    EXPECT_TRUE(parsedOptions({"--screens"}).listScreens);
}

TEST(CommandLine, BadArgumentsAreNamed) {
    // The second entry of a pair is a piece the error must contain, sometimes a full phrase and
    // sometimes just the option's name. Where a value of --monkey or --events is the point, the
    // partner option is usually given too, so that the rule that they go together is not what
    // refuses the line.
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
        {{"--seed", "-1"}, "bad value \"-1\" for --seed"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--monkey", "1"}, "--monkey SEED and --events N go together"},
        {{"--events", "5"}, "--monkey SEED and --events N go together"},
        {{"--monkey", "1", "--events", "0"}, "--events"},
        {{"--monkey", "1", "--events", "1000001"}, "--events"},
        {{"--monkey", "1", "--events", "5", "--script", "s"}, "cannot be used together"},
        {{"--open", "Letters"}, "bad value \"Letters\" for --open"},
        {{"--open", "vesk"}, "--open"},
        {{"--open", "General"}, "--open"},
        {{"--set", "=x"}, "--set"},
        {{"--set", "novalue"}, "--set"},
        {{"--set", "n=99999999999"}, "--set"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screens=all"}, "--screens takes no value"},
    };
    for (const auto& [args, says] : cases) {
        // Some cases have a single argument, so the second is added only if it exists.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        // Fresh for every case, so an error left by one cannot satisfy the next.
        HostOptions o;
        std::string error;
        EXPECT_FALSE(CommandLine::parse(args, o, error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
}

TEST(CommandLine, ArgumentsAreKeptAndReadBackAsAShellLine) {
    const std::vector<std::string> args = {"--headless", "--monkey", "7", "--events", "40", "--store", "/tmp/a b",
                                           "--set", "name=it's"};
    EXPECT_EQ(parsedOptions(args).arguments, args);
    // An argument with a space or an apostrophe is put in single quotes. The apostrophe in it's
    // has to close the quotes, follow a backslash and open them again. The program's name comes
    // first, though it is not among the arguments.
    EXPECT_EQ(CommandLine::asText(args),
              "lettergarden --headless --monkey 7 --events 40 --store '/tmp/a b' --set 'name=it'\\''s'");
    // An empty argument is written as a pair of quotes, as it would otherwise vanish from the
    // line.
    EXPECT_EQ(CommandLine::asText({""}), "lettergarden ''");
}

}  // namespace
