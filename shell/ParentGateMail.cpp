/*
 * Joins an address and a subject into a mail link, with the subject escaped one byte at a time.
 */
#include "shell/ParentGateMail.h"

#include <cctype>

std::string ParentGateMail::link(const std::string& address, const std::string& product, const std::string& version) {
    return "mailto:" + address + "?subject=" + encode(product + " Android " + version);
}

std::string ParentGateMail::encode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, as isalnum and the table lookups need values that are not negative: byte 0xE9
    // splits into 14 and 9 and becomes "%E9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
