/*
 * Turns a locale name into the app's language code. fromEnvironment() picks the variable and
 * codeFor() cuts the name into language and rest. Chinese alone needs the rest, to choose between
 * two scripts; the other languages go through a table, with "en" when nothing matches.
 */
#include "platform/LocaleLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Traditional characters: the script named outright, or else Taiwan, Hong Kong or Macau.
bool traditionalChinese(const std::string& rest) {
    // A place is only remembered, because a script named later outranks it: "hant_hk" is decided
    // at "hant", and "tw_hans" ends as false.
    bool traditionalPlace = false;
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = std::min(rest.find_first_of("_-", start), rest.size());
        const std::string part = rest.substr(start, end - start);
        if (part == "hans") return false;
        if (part == "hant") return true;
        traditionalPlace = traditionalPlace || part == "tw" || part == "hk" || part == "mo";
        // Steps past the separator. For "tw" end is 2, so start becomes 3 and the loop stops.
        start = end + 1;
    }
    return traditionalPlace;
}

}  // namespace

std::string LocaleLanguage::codeFor(const std::string& locale) {
    // language[_territory][.codeset][@modifier], with "-" accepted as well as "_".
    const std::string name = lower(locale.substr(0, locale.find_first_of(".@")));
    // "pt_BR.UTF-8" is "pt_br" by now, cut at 2 into "pt" and "br", and gives "bp".
    const size_t cut = name.find_first_of("_-");
    const std::string language = name.substr(0, cut);
    const std::string rest = cut == std::string::npos ? "" : name.substr(cut + 1);

    if (language == "zh") return traditionalChinese(rest) ? "tc" : "sc";
    static const std::pair<const char*, const char*> kCodes[] = {
        {"ja", "jp"}, {"fr", "fr"}, {"de", "ge"}, {"ko", "ko"}, {"es", "sp"},
        {"ru", "ru"}, {"fa", "fa"}, {"pt", "bp"}, {"ar", "ar"},
    };
    for (const auto& [iso, code] : kCodes)
        if (language == iso) return code;
    return "en";
}

std::string LocaleLanguage::fromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // Set but empty counts as unset. The first non-empty value decides even when it names no
        // language: LC_ALL=C gives English whatever LANG says.
        if (value && *value) return codeFor(value);
    }
    return "en";
}
