#pragma once
#include <string>

// Percent-encoding of a whole link (RFC 3986), byte by byte, upper-case hex. (A text put into
// a link, such as a mail subject, is encoded whole by whoever builds the link.)
class PercentEncoding {
public:
    // Every byte that may not stand in a link as %XX (blanks, quotes, controls, non-ASCII),
    // and "$" and "'" as well; the link's own delimiters and its valid %XX escapes stay.
    static std::string link(const std::string& link);
};
