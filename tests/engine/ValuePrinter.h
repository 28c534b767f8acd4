/*
 * Writes a Value as JSON-like text, calling itself for nested items, so a dictionary holding a
 * list prints as {"k": [1, "a"]}. GoogleTest finds the function by argument-dependent lookup,
 * which is why it sits in the same namespace as Value.
 */
#pragma once
#include <ostream>

#include "engine/Value.h"

namespace engine {

// Lets GoogleTest show a Value tree when a comparison fails.
inline void PrintTo(const Value& v, std::ostream* os) {
    switch (v.type()) {
        case Value::Type::Null: *os << "null"; break;
        case Value::Type::Bool: *os << (v.asBool() ? "true" : "false"); break;
        case Value::Type::Int: *os << v.asInt(); break;
        // The suffix tells a real from an int, since Value(1) and Value(1.0) compare unequal and
        // their text alone might not show why.
        case Value::Type::Real: *os << v.asString() << "(real)"; break;
        case Value::Type::String: *os << '"' << v.asString() << '"'; break;
        case Value::Type::Array: {
            *os << '[';
            // Empty for the first item only, so no comma leads or trails.
            const char* sep = "";
            for (const auto& item : v.asArray()) {
                *os << sep;
                PrintTo(item, os);
                sep = ", ";
            }
            *os << ']';
            break;
        }
        case Value::Type::Dictionary: {
            *os << '{';
            const char* sep = "";
            for (const auto& [key, item] : v.asDictionary()) {
                *os << sep << '"' << key << "\": ";
                PrintTo(item, os);
                sep = ", ";
            }
            *os << '}';
            break;
        }
    }
}

}  // namespace engine
