#pragma once
#include <array>
#include <string>

// The twelve language codes, in the order of their numbers 1 to 12 (flag pictures and buttons).
class LanguageCodes {
public:
    static constexpr const char* kEnglish = "en";
    static const std::array<const char*, 12>& all();
    static bool isKnown(const std::string& code);
};
