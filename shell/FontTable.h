#pragma once
#include <string>

// The label font and the menu label font of a language; any code not listed, English
// included, takes the shipped default.
class FontTable {
public:
    static std::string labelFont(const std::string& code);
    static std::string menuFont(const std::string& code);
};
