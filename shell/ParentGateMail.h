#pragma once
#include <string>

// The support mail link: "mailto:", the address, and a subject of the product's name, " Android "
// and the version text, the subject percent-encoded so no text from outside can act as part of
// the link.
class ParentGateMail {
public:
    static std::string link(const std::string& address, const std::string& product, const std::string& version);
    // Every byte but letters, digits and "-._~" as %XX.
    static std::string encode(const std::string& text);
};
