#include "platform/PercentEncoding.h"

#include <cctype>
#include <cstring>

namespace {

bool unreserved(unsigned char c) { return std::isalnum(c) || std::strchr("-._~", c); }

// The delimiters a link is made of; "$" and "'" are legal in links too but are written as
// escapes, since programs further down the line may hand the link to a shell.
bool delimiter(unsigned char c) { return c != '\0' && std::strchr(":/?#[]@!&()*+,;=", c); }

bool escapeAt(const std::string& s, size_t i) {
    return s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
           std::isxdigit(static_cast<unsigned char>(s[i + 2]));
}

void appendEscape(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

std::string PercentEncoding::link(const std::string& link) {
    std::string out;
    for (size_t i = 0; i < link.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(link[i]);
        if (unreserved(c) || delimiter(c) || escapeAt(link, i))
            out += static_cast<char>(c);
        else
            appendEscape(out, c);
    }
    return out;
}
