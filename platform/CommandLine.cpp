/*
 * Turns the program's arguments into HostOptions, and back into a line of text that a shell can
 * read. Options without a value are looked up in a table of flags, the others in a table of
 * readers that check the value and store it. Parsing stops at the first bad argument with a
 * message; rules between options are checked once all have been read.
 */
#include "platform/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

#include "platform/ScreenOpener.h"
#include "shell/LanguageCodes.h"

namespace {

constexpr int kMaxWindowSide = 8192;
// As long a crash hunt as anyone runs; a larger count is a typo, not a longer hunt.
constexpr long long kMaxEvents = 1000000;

// Digits only: strtoll alone would also take "-5", "+5" or leading spaces. A number too long for
// the type sets errno and is refused like one out of range, which is why errno is cleared first.
std::optional<long long> wholeNumber(const std::string& s, long long low, long long high) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    errno = 0;
    const long long n = std::strtoll(s.c_str(), nullptr, 10);
    if (errno != 0 || n < low || n > high) return std::nullopt;
    return n;
}

bool windowSize(const std::string& s, engine::Size& out) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    const std::optional<long long> w = wholeNumber(s.substr(0, x), 1, kMaxWindowSide);
    // The split is at the first x, so "1152x640" gives 1152 and 640, while "10x20x30" leaves
    // "20x30" here and is refused as not a number.
    const std::optional<long long> h = wholeNumber(s.substr(x + 1), 1, kMaxWindowSide);
    if (!w || !h) return false;
    out = engine::Size(static_cast<float>(*w), static_cast<float>(*h));
    return true;
}

bool positiveSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole text must be a number: "5s" stops at the s and fails, and so do "inf", "nan" and
    // 0. The result is written even when refused.
    return !s.empty() && *end == '\0' && std::isfinite(out) && out > 0;
}

// Reads one option's value into the options; false when the value is not acceptable.
using ValueReader = std::function<bool(const std::string& value, HostOptions& o)>;

// The value into a text field, when it passes the check (by default: not empty).
ValueReader textInto(std::string HostOptions::*field, bool (*acceptable)(const std::string&) = nullptr) {
    return [field, acceptable](const std::string& v, HostOptions& o) {
        // Stored before it is checked; a refused value makes parse return false, so callers should
        // not use the options then.
        o.*field = v;
        return acceptable ? acceptable(v) : !v.empty();
    };
}

// The one list of options that take a value; a new one needs an entry here and a line in usage().
const std::map<std::string, ValueReader>& valueOptions() {
    static const std::map<std::string, ValueReader> readers = {
        {"--assets", textInto(&HostOptions::assets)},
        {"--store", textInto(&HostOptions::store)},
        {"--links", textInto(&HostOptions::links)},
        {"--size", [](const std::string& v, HostOptions& o) { return windowSize(v, o.window); }},
        {"--language", textInto(&HostOptions::language, &LanguageCodes::isKnown)},
        {"--script", textInto(&HostOptions::script)},
        {"--monkey",
         [](const std::string& v, HostOptions& o) {
             // The upper end is that of the signed type wholeNumber works in, so the conversion to
             // unsigned cannot change the value.
             const std::optional<long long> seed = wholeNumber(v, 0, INT64_MAX);
             if (seed) o.monkeySeed = static_cast<uint64_t>(*seed);
             return seed.has_value();
         }},
        {"--seed",
         [](const std::string& v, HostOptions& o) {
             const std::optional<long long> seed = wholeNumber(v, 0, INT64_MAX);
             if (seed) o.seed = static_cast<uint64_t>(*seed);
             return seed.has_value();
         }},
        {"--events",
         [](const std::string& v, HostOptions& o) {
             const std::optional<long long> n = wholeNumber(v, 1, kMaxEvents);
             if (n) o.monkeyEvents = static_cast<int>(*n);
             return n.has_value();
         }},
        {"--screenshot", textInto(&HostOptions::screenshot)},
        {"--seconds", [](const std::string& v, HostOptions& o) { return positiveSeconds(v, o.seconds); }},
        {"--open", textInto(&HostOptions::open, &ScreenOpener::isKnown)},
        {"--set",
         [](const std::string& v, HostOptions& o) {
             std::optional<StoreAssignment> a = StoreAssignment::parse(v);
             // Repeats add up here in the order given, while for the other options the last value
             // wins.
             if (a) o.storeValues.push_back(*a);
             return a.has_value();
         }},
    };
    return readers;
}

}  // namespace

// Starts from default options whatever the caller passed in. On false the error is set and the
// options may be partly filled.
bool CommandLine::parse(const std::vector<std::string>& args, HostOptions& out, std::string& error) {
    out = HostOptions();
    out.arguments = args;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Splits at the first equals sign only, so "--set=KEY=VALUE" gives the name "--set" and
        // the value "KEY=VALUE".
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        static const std::map<std::string, bool HostOptions::*> flags = {{"--headless", &HostOptions::headless},
                                                                          {"--help", &HostOptions::help},
                                                                          {"--screens", &HostOptions::listScreens}};
        if (auto flag = flags.find(name); flag != flags.end()) {
            // Even an empty value counts: "--headless=" is refused.
            if (inlineValue) {
                error = name + " takes no value";
                return false;
            }
            out.*(flag->second) = true;
            continue;
        }
        auto reader = valueOptions().find(name);
        if (reader == valueOptions().end()) {
            error = "unknown option \"" + args[i] + "\"";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // Moves past the value so the loop does not read it as an option. It is taken as it
            // stands, even when it begins with dashes.
            value = args[++i];
        }
        if (!reader->second(value, out)) {
            error = "bad value \"" + value + "\" for " + name;
            return false;
        }
    }
    // Refuses a seed without a count and a count without a seed. Checked after the loop so the two
    // can come in either order.
    if (out.monkeySeed.has_value() != (out.monkeyEvents > 0)) {
        error = "--monkey SEED and --events N go together";
        return false;
    }
    if (out.monkeySeed && !out.script.empty()) {
        error = "--monkey and --script cannot be used together";
        return false;
    }
    return true;
}

std::string CommandLine::usage() {
    std::string screens;
    // Asked of ScreenOpener each time, so the help names the same screens that --open is checked
    // against.
    for (const std::string& s : ScreenOpener::screens()) screens += " " + s;
    return "usage: lettergarden [options]\n"
           "  --assets DIR         asset folder (default: assets beside the program, then the source tree's)\n"
           "  --store DIR          settings folder (default: $XDG_CONFIG_HOME/lettergarden)\n"
           "  --links FILE         link addresses (default: links.conf in the settings folder)\n"
           "  --size WxH           window size in points (default: 1152x640)\n"
           "  --language CODE      one of en jp fr ge tc sc ko sp ru fa bp ar (default: from the locale)\n"
           "  --headless           no window, no sound (offscreen drawing)\n"
           "  --script FILE        run timed steps from FILE on the app clock\n"
           "  --monkey SEED --events N   N seeded random events (N up to 1000000)\n"
           "  --seed N             seed the app's draws (default: the monkey's seed, 1 for a script, else the clock)\n"
           "  --screenshot FILE    write the last frame to a PNG at exit\n"
           "  --seconds N          quit after N seconds of app time\n"
           "  --open SCREEN        the screen to open after the logo, one of:" + screens + "\n"
           "  --set KEY=VALUE      store a value before launch (true/false, a whole number, or text); repeatable\n"
           "  --screens            list the screens --open can open in this build, and exit\n"
           "  --help               this text\n";
}

// Quotes for a POSIX shell, so the line can be pasted back to repeat the run.
std::string CommandLine::asText(const std::vector<std::string>& args) {
    static const char* const kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./=:,+@%";
    std::string line = "lettergarden";
    for (const std::string& a : args) {
        line += ' ';
        // An empty argument has to be quoted too, as '', or it would vanish from the line.
        if (!a.empty() && a.find_first_not_of(kPlain) == std::string::npos) {
            line += a;
            continue;
        }
        line += '\'';
        // Nothing can be escaped inside single quotes, so a quote closes the text, adds an escaped
        // quote and opens it again: it's becomes 'it'\''s'.
        for (char c : a) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}
