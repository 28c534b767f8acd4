#pragma once
#include <string>

namespace engine {

// Turns the font names the app uses (a file such as "fonts/Round.ttf", or a family such as
// "Arial") into a font file: a file in the asset folder first, else what fontconfig matches for
// the family (or the file's base name), else an installed sans-serif. A name that resolves to a
// font other than the one asked for is logged once.
class FontLocator {
public:
    // "" only when no font at all is installed.
    static std::string resolve(const std::string& name);
    // An installed sans-serif (DejaVu Sans on Debian), for placeholders and fallbacks.
    static std::string fallbackFile();
    // Forgets the answers (tests that change the asset folder).
    static void clearCache();
};

}  // namespace engine
