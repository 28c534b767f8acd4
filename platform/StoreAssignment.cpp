/*
 * Parses a "KEY=VALUE" text into a typed value, writes it to the store and later checks that it is
 * still there. The type chosen in parse decides which store setter and getter are used from then
 * on, so writing and checking agree.
 */
#include "platform/StoreAssignment.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

bool isWholeNumber(const std::string& s) {
    // A lone "-" fails the size test below and stays text, as does "+5", since only a minus sign
    // is skipped.
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    return s.size() > start && s.find_first_not_of("0123456789", start) == std::string::npos;
}

}  // namespace

std::optional<StoreAssignment> StoreAssignment::parse(const std::string& keyEqualsValue) {
    const size_t eq = keyEqualsValue.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    StoreAssignment a;
    a.key_ = keyEqualsValue.substr(0, eq);
    // Only the first "=" splits: "a=b=c" gives key "a" and text "b=c". An empty value is allowed
    // and is text.
    a.text_ = keyEqualsValue.substr(eq + 1);
    if (a.text_ == "true" || a.text_ == "false") {
        a.type_ = Type::Bool;
    } else if (isWholeNumber(a.text_)) {
        // strtoll reports overflow through errno but does not clear it, so an old ERANGE would
        // otherwise refuse a good number.
        errno = 0;
        const long long v = std::strtoll(a.text_.c_str(), nullptr, 10);
        if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
        a.type_ = Type::Int;
        a.number_ = static_cast<int>(v);
    }
    return a;
}

void StoreAssignment::applyTo(engine::KeyValueStore& store) const {
    switch (type_) {
        case Type::Bool: store.setBool(key_, text_ == "true"); break;
        case Type::Int: store.setInt(key_, number_); break;
        case Type::Text: store.setString(key_, text_); break;
    }
}

bool StoreAssignment::heldBy(const engine::KeyValueStore& store) const {
    // Asked first, so an absent key counts as not held whatever the getters return for it.
    if (!store.has(key_)) return false;
    switch (type_) {
        case Type::Bool: return store.getBool(key_) == (text_ == "true");
        case Type::Int: return store.getInt(key_) == number_;
        case Type::Text: return store.getString(key_) == text_;
    }
    return false;
}

void StoreAssignment::reassert(const std::vector<StoreAssignment>& values, engine::KeyValueStore& store) {
    // Goes in the given order, so if a key appears twice the later value is the one left in the
    // store.
    for (const StoreAssignment& value : values) {
        if (value.heldBy(store)) continue;
        value.applyTo(store);
        engine::log("--set %s: the launch wrote over it; written again", value.key_.c_str());
    }
}
