/*
 * Converts between the types a Value can hold and looks up entries without failing. Text goes
 * through parseNumber, which keeps both an exact integer and a double, so the numeric accessors
 * share one reading of it. Lookups that miss return references to static empty objects, which stay
 * valid after the call. set and append are the members here that change a Value.
 */
#include "engine/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Reads a number at the start of a text: leading blanks and a '+' are allowed, trailing text
// is ignored (as atoi and atof do). Uses from_chars so the process locale never matters.
struct ParsedNumber {
    bool ok = false;
    bool isInt = false;
    // Meaningful only when isInt is set; d is filled for every parsed number.
    int64_t i = 0;
    double d = 0.0;
};

ParsedNumber parseNumber(const std::string& s) {
    ParsedNumber out;
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    // from_chars accepts a leading '-' but not a '+'.
    if (p < end && *p == '+') ++p;
    double d = 0.0;
    auto dr = std::from_chars(p, end, d);
    if (dr.ec == std::errc::result_out_of_range) {
        // from_chars leaves d unset here: a negative exponent underflowed, else it overflowed.
        bool negative = p < end && *p == '-';
        bool underflow = false;
        // dr.ptr marks the end of the number, so an 'e' in trailing text is not looked at.
        // "1e-999" becomes 0 and "-1e999" negative infinity.
        for (const char* q = p; q + 1 < dr.ptr; ++q)
            if ((*q == 'e' || *q == 'E') && q[1] == '-') underflow = true;
        d = underflow ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative) d = -d;
    } else if (dr.ec != std::errc()) {
        return out;
    }
    out.ok = true;
    out.d = d;
    int64_t i = 0;
    // Both parses must stop at the same character: "12abc" is the integer 12, while in "3.5" the
    // integer parse stops at the dot. An integer too big for 64 bits fails here and stays a
    // double.
    auto ir = std::from_chars(p, end, i);
    // Plain integers are kept exact; "3.5" or "1e3" go through the double.
    if (ir.ec == std::errc() && ir.ptr == dr.ptr) {
        out.isInt = true;
        out.i = i;
    }
    return out;
}

// Casting a double outside the range of int64_t is undefined, hence the tests first. -2^63 itself
// fits, so the lower test is strict; -3.9 gives -3.
int64_t saturatingTruncate(double d) {
    if (std::isnan(d)) return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (d >= kLimit) return std::numeric_limits<int64_t>::max();
    if (d < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// Only a is folded, so b must be lower case.
bool equalsIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    // Both must end together, or "yes" would match "yesterday".
    return i == a.size() && b[i] == '\0';
}

}  // namespace

const Value& Value::null() {
    static const Value n;
    return n;
}

bool Value::asBool() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_);
        case Type::Int: return std::get<int64_t>(data_) != 0;
        case Type::Real: return std::get<double>(data_) != 0.0;
        case Type::String: {
            const auto& s = std::get<std::string>(data_);
            if (equalsIgnoringCase(s, "true") || equalsIgnoringCase(s, "yes")) return true;
            ParsedNumber n = parseNumber(s);
            // "0.5" is true and "0" false; "false" and "no" are not numbers and so give false too.
            return n.ok && (n.isInt ? n.i != 0 : n.d != 0.0);
        }
        default: return false;
    }
}

int64_t Value::asInt() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? 1 : 0;
        case Type::Int: return std::get<int64_t>(data_);
        case Type::Real: return saturatingTruncate(std::get<double>(data_));
        case Type::String: {
            ParsedNumber n = parseNumber(std::get<std::string>(data_));
            if (!n.ok) return 0;
            return n.isInt ? n.i : saturatingTruncate(n.d);
        }
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Int: return static_cast<double>(std::get<int64_t>(data_));
        case Type::Real: return std::get<double>(data_);
        case Type::String: {
            ParsedNumber n = parseNumber(std::get<std::string>(data_));
            return n.ok ? n.d : 0.0;
        }
        default: return 0.0;
    }
}

float Value::asFloat() const {
    double d = asDouble();
    // Tested before the cast because converting an out-of-range double is undefined: 1e39 gives
    // infinity. NaN fails both tests and passes through.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

std::string Value::asString() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(data_) ? "true" : "false";
        case Type::Int: return std::to_string(std::get<int64_t>(data_));
        case Type::Real: {
            char buf[64];
            // Without a precision, to_chars writes the shortest text that reads back to the same
            // double, which fits easily in 64 characters. 1.0 becomes "1", so its text reads back
            // as an integer.
            auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(data_));
            return std::string(buf, r.ptr);
        }
        case Type::String: return std::get<std::string>(data_);
        default: return std::string();
    }
}

const Value::Array& Value::asArray() const {
    static const Array empty;
    const Array* a = std::get_if<Array>(&data_);
    return a ? *a : empty;
}

const Value::Dictionary& Value::asDictionary() const {
    static const Dictionary empty;
    const Dictionary* d = std::get_if<Dictionary>(&data_);
    return d ? *d : empty;
}

const Value& Value::operator[](const std::string& key) const {
    const Dictionary* d = std::get_if<Dictionary>(&data_);
    // Returning the shared null lets lookups be chained through missing keys, as in v["a"]["b"].
    if (!d) return null();
    auto it = d->find(key);
    return it == d->end() ? null() : it->second;
}

const Value& Value::at(size_t index) const {
    const Array* a = std::get_if<Array>(&data_);
    if (!a || index >= a->size()) return null();
    return (*a)[index];
}

bool Value::has(const std::string& key) const {
    const Dictionary* d = std::get_if<Dictionary>(&data_);
    // True for a key that holds a null Value, which operator[] can't tell from a missing one.
    return d && d->count(key) != 0;
}

size_t Value::size() const {
    if (const Array* a = std::get_if<Array>(&data_)) return a->size();
    if (const Dictionary* d = std::get_if<Dictionary>(&data_)) return d->size();
    return 0;
}

void Value::set(const std::string& key, Value v) {
    // Whatever the value held before is discarded.
    if (!isDictionary()) data_ = Dictionary();
    std::get<Dictionary>(data_)[key] = std::move(v);
}

void Value::append(Value v) {
    if (!isArray()) data_ = Array();
    // v is passed by value, so appending an array to itself adds a copy of its old contents.
    std::get<Array>(data_).push_back(std::move(v));
}

}  // namespace engine
