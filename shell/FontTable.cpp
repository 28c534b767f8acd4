/*
 * Looks a language code up in a small table to choose its label or menu font, falling back to the
 * default font.
 */
#include "shell/FontTable.h"

namespace {

struct Row {
    // A row with fewer than four codes leaves the rest null, and rowFor skips those.
    const char* codes[4];
    const char* label;
    const char* menu;
};

constexpr const char* kDefaultFont = "GROBOLDpro.ttf";

// "Arial" names the system font; the others are files shipped with the app.
const Row kRows[] = {
    {{"jp", "tc", "sc", "ru"}, "Arial", "Arial"},
    {{"fr", "ge", "sp", "bp"}, "RussoOne-Regular.ttf", kDefaultFont},
    {{"ko"}, "UnBom.ttf", "UnBom.ttf"},
    {{"fa", "ar"}, "BYekan+ Bold.ttf", "BYekan+ Bold.ttf"},
};

// The match is exact, case included: "fr" finds its row, while "FR" gets the default.
const Row* rowFor(const std::string& code) {
    for (const Row& row : kRows)
        for (const char* c : row.codes)
            if (c && code == c) return &row;
    return nullptr;
}

}  // namespace

std::string FontTable::labelFont(const std::string& code) {
    const Row* row = rowFor(code);
    return row ? row->label : kDefaultFont;
}

std::string FontTable::menuFont(const std::string& code) {
    const Row* row = rowFor(code);
    return row ? row->menu : kDefaultFont;
}
