#include "engine/PlistReader.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Owns a plist_t (and everything under it) for the length of one read.
struct PlistDeleter {
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistHandle = std::unique_ptr<void, PlistDeleter>;

// libplist hands out strings allocated with malloc.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using CString = std::unique_ptr<char, FreeDeleter>;

Value convert(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return Value(b != 0);
        }
        case PLIST_UINT: {
            // libplist 2.2 keeps negative integers as their two's-complement bit pattern.
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            return Value(static_cast<int64_t>(u));
        }
        case PLIST_UID: {
            uint64_t u = 0;
            plist_get_uid_val(node, &u);
            return Value(static_cast<int64_t>(u));
        }
        case PLIST_REAL: {
            double d = 0.0;
            plist_get_real_val(node, &d);
            return Value(d);
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // libplist truncates toward zero and gives usec without its sign, so before 2001
            // the fraction counts backwards (a date in the second before 2001 loses its sign).
            const double fraction = static_cast<double>(usec) / 1e6;
            return Value(sec < 0 ? sec - fraction : sec + fraction);
        }
        case PLIST_STRING: {
            char* raw = nullptr;
            plist_get_string_val(node, &raw);
            CString s(raw);
            return Value(std::string(s ? s.get() : ""));
        }
        case PLIST_KEY: {
            char* raw = nullptr;
            plist_get_key_val(node, &raw);
            CString s(raw);
            return Value(std::string(s ? s.get() : ""));
        }
        case PLIST_DATA: {
            char* raw = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &raw, &length);
            CString s(raw);
            return Value(s ? std::string(s.get(), static_cast<size_t>(length)) : std::string());
        }
        case PLIST_ARRAY: {
            Value::Array items;
            uint32_t n = plist_array_get_size(node);
            items.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                plist_t item = plist_array_get_item(node, i);
                items.push_back(item ? convert(item) : Value());
            }
            return Value(std::move(items));
        }
        case PLIST_DICT: {
            Value::Dictionary entries;
            plist_dict_iter iter = nullptr;
            plist_dict_new_iter(node, &iter);
            if (!iter) return Value(std::move(entries));
            for (;;) {
                char* rawKey = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, iter, &rawKey, &item);
                CString key(rawKey);
                if (!item) break;
                entries.emplace(key ? key.get() : "", convert(item));
            }
            std::free(iter);
            return Value(std::move(entries));
        }
        default:
            return Value();
    }
}

std::optional<Value> parse(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    plist_t root = nullptr;
    const auto length = static_cast<uint32_t>(bytes.size());
    if (bytes.compare(0, 8, "bplist00") == 0) {
        plist_from_bin(bytes.data(), length, &root);
    } else {
        plist_from_xml(bytes.data(), length, &root);
    }
    if (!root) return std::nullopt;
    PlistHandle owner(root);
    return convert(root);
}

}  // namespace

Value PlistReader::readFile(const std::string& path) {
    std::string bytes;
    std::optional<Value> v = FileUtils::readPath(path, bytes) ? parse(bytes) : std::nullopt;
    if (!v) {
        log("PlistReader: cannot read %s (missing, empty or not a property list)", path.c_str());
        return Value(Value::Dictionary());
    }
    return std::move(*v);
}

Value PlistReader::readData(const std::string& bytes) {
    std::optional<Value> v = parse(bytes);
    if (!v) {
        log("PlistReader: cannot read %zu bytes of data (empty or not a property list)", bytes.size());
        return Value(Value::Dictionary());
    }
    return std::move(*v);
}

}  // namespace engine
