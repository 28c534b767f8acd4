#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

// A value for the store given as "KEY=VALUE": "true" or "false" is a bool, a whole number an
// int, anything else text.
class StoreAssignment {
public:
    enum class Type { Bool, Int, Text };

    // Null when there is no "=" or the key is empty, or the number does not fit an int.
    static std::optional<StoreAssignment> parse(const std::string& keyEqualsValue);

    void applyTo(engine::KeyValueStore& store) const;
    // Whether the store holds this value under the key.
    bool heldBy(const engine::KeyValueStore& store) const;
    // After the launch: writes again, with a log line, each value the launch wrote over (its
    // first-start settings, its per-launch counters), so the screens see what was asked.
    static void reassert(const std::vector<StoreAssignment>& values, engine::KeyValueStore& store);
    const std::string& key() const { return key_; }
    Type type() const { return type_; }

private:
    std::string key_;
    Type type_ = Type::Text;
    std::string text_;
    int number_ = 0;
};
