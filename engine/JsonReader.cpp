#include "engine/JsonReader.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct JsonDeleter {
    void operator()(cJSON* p) const { cJSON_Delete(p); }
};

Value convert(const cJSON* item) {
    if (cJSON_IsBool(item)) return Value(cJSON_IsTrue(item) != 0);
    if (cJSON_IsNumber(item)) {
        double d = item->valuedouble;
        // Only integers that fit int64 exactly; 2^63 itself does not.
        if (std::isfinite(d) && std::floor(d) == d && d >= -9223372036854775808.0 &&
            d < 9223372036854775808.0)
            return Value(static_cast<int64_t>(d));
        return Value(d);
    }
    if (cJSON_IsString(item)) return Value(std::string(item->valuestring ? item->valuestring : ""));
    if (cJSON_IsArray(item)) {
        Value::Array items;
        for (const cJSON* c = item->child; c; c = c->next) items.push_back(convert(c));
        return Value(std::move(items));
    }
    if (cJSON_IsObject(item)) {
        // A repeated name keeps its first value, as cJSON's own lookups do.
        Value::Dictionary entries;
        for (const cJSON* c = item->child; c; c = c->next)
            entries.emplace(c->string ? c->string : "", convert(c));
        return Value(std::move(entries));
    }
    return Value();
}

// The whole text must be one JSON value: trailing text is an error.
std::optional<Value> parseText(const std::string& text, size_t& errorOffset) {
    errorOffset = 0;
    const char* end = nullptr;
    // The length includes the terminating NUL so cJSON can check that nothing follows
    // (cJSON counts NUL bytes as blanks there, so only blanks and NULs may trail).
    std::unique_ptr<cJSON, JsonDeleter> root(
        cJSON_ParseWithLengthOpts(text.c_str(), text.size() + 1, &end, 1));
    if (!root) {
        if (end && end >= text.c_str() && end <= text.c_str() + text.size())
            errorOffset = static_cast<size_t>(end - text.c_str());
        return std::nullopt;
    }
    return convert(root.get());
}

}  // namespace

Value JsonReader::readFile(const std::string& path) {
    std::string text, why;
    if (!FileUtils::readPath(path, text, &why)) {
        log("JsonReader: cannot read %s (%s)", path.c_str(), why.c_str());
        return Value(Value::Dictionary());
    }
    size_t offset = 0;
    std::optional<Value> v = parseText(text, offset);
    if (!v) {
        log("JsonReader: cannot read %s (not JSON, error near byte %zu)", path.c_str(), offset);
        return Value(Value::Dictionary());
    }
    return std::move(*v);
}

Value JsonReader::parse(const std::string& text) {
    size_t offset = 0;
    std::optional<Value> v = parseText(text, offset);
    if (!v) {
        log("JsonReader: cannot parse %zu bytes of text (not JSON, error near byte %zu)", text.size(),
            offset);
        return Value(Value::Dictionary());
    }
    return std::move(*v);
}

bool JsonReader::tryParse(const std::string& text, Value& out) {
    size_t offset = 0;
    std::optional<Value> v = parseText(text, offset);
    if (!v) return false;
    out = std::move(*v);
    return true;
}

}  // namespace engine
