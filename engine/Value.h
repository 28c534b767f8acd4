#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A tree of plain data, as read from property lists, JSON tables and the key-value store.
// Accessors never fail: a value of the wrong type converts when that makes sense
// (number <-> text, bool <-> number) and otherwise gives the type's empty value.
class Value {
public:
    enum class Type { Null, Bool, Int, Real, String, Array, Dictionary };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(bool b) : data_(b) {}  // NOLINT: implicit by design, like the other scalars
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Value(T i) : data_(static_cast<int64_t>(i)) {}  // NOLINT
    Value(double d) : data_(d) {}                   // NOLINT
    Value(const char* s) : data_(std::string(s ? s : "")) {}  // NOLINT
    Value(std::string s) : data_(std::move(s)) {}   // NOLINT
    Value(Array a) : data_(std::move(a)) {}         // NOLINT
    Value(Dictionary d) : data_(std::move(d)) {}    // NOLINT

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInt() || isReal(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isDictionary() const { return type() == Type::Dictionary; }

    // Text: "true"/"yes" (any case) or a non-zero number is true. Numbers: non-zero.
    bool asBool() const;
    // Reals truncate toward zero and saturate; text is read as a number (0 if it is none).
    int64_t asInt() const;
    double asDouble() const;
    // Beyond float's range gives an infinity of the same sign.
    float asFloat() const;
    // Numbers give their shortest exact text; containers and null give "".
    std::string asString() const;
    // Empty containers when the type differs.
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    // Lookups that never fail: a missing key, a bad index or a non-container gives a null Value.
    const Value& operator[](const std::string& key) const;
    const Value& operator[](const char* key) const { return (*this)[std::string(key ? key : "")]; }
    const Value& at(size_t index) const;
    bool has(const std::string& key) const;
    // Number of elements of an array or dictionary; 0 for anything else.
    size_t size() const;

    // Builders: turn this value into a dictionary / array first when it is not one.
    void set(const std::string& key, Value v);
    void append(Value v);

    // Same type and same contents (an int never equals a real).
    bool operator==(const Value& o) const { return data_ == o.data_; }
    bool operator!=(const Value& o) const { return !(*this == o); }

    static const Value& null();

private:
    // Order matches Type.
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Dictionary> data_;
};

}  // namespace engine
