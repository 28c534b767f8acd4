/*
 * Keeps the codes in one fixed table whose order is a rule: index plus one is the flag number used
 * by Language.
 */
#include "shell/LanguageCodes.h"

const std::array<const char*, 12>& LanguageCodes::all() {
    static const std::array<const char*, 12> codes = {"en", "jp", "fr", "ge", "tc", "sc",
                                                      "ko", "sp", "ru", "fa", "bp", "ar"};
    return codes;
}

bool LanguageCodes::isKnown(const std::string& code) {
    for (const char* c : all())
        if (code == c) return true;
    return false;
}
