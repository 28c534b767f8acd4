#include "engine/XmlPlist.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/PlistReader.h"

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

bool isNameChar(char c) { return c != '>' && c != '/' && c != ' ' && c != '\t' && c != '\r' && c != '\n'; }

// Why the text cannot go to libplist, or nullptr. libplist parses deep nesting but frees it by
// recursion, so nesting is counted here: every <array> and <dict> that is not empty ("<x/>").
const char* precheck(const std::string& text) {
    if (text.find('\0') != std::string::npos) return "a NUL byte, which XML cannot hold";
    int depth = 0;
    size_t tags = 0;
    for (size_t lt = text.find('<'); lt != std::string::npos; lt = text.find('<', lt + 1)) {
        if (++tags > 2 * PlistReader::kMaxNodes) return "more elements than the node budget";
        const bool closing = lt + 1 < text.size() && text[lt + 1] == '/';
        size_t end = lt + (closing ? 2 : 1);
        while (end < text.size() && isNameChar(text[end])) ++end;
        const std::string name = text.substr(lt + (closing ? 2 : 1), end - lt - (closing ? 2 : 1));
        if (name != "array" && name != "dict") continue;
        const size_t gt = text.find('>', end);
        if (gt == std::string::npos) continue;
        if (closing) {
            --depth;
        } else if (text[gt - 1] != '/' && ++depth > PlistReader::kMaxDepth) {
            return "nested too deep";
        }
    }
    return nullptr;
}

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
            uint64_t length = 0;
            const char* s = plist_get_string_ptr(node, &length);
            return Value(s ? std::string(s, static_cast<size_t>(length)) : std::string());
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* d = plist_get_data_ptr(node, &length);
            return Value(d ? std::string(d, static_cast<size_t>(length)) : std::string());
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
                // Keys hold no NUL (the text had none), so their C strings are whole.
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

}  // namespace

bool XmlPlist::parse(const std::string& bytes, Value& out, std::string& why) {
    if (const char* refusal = precheck(bytes)) {
        why = refusal;
        return false;
    }
    plist_t root = nullptr;
    plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) {
        why = "not a property list";
        return false;
    }
    PlistHandle owner(root);
    out = convert(root);
    return true;
}

}  // namespace engine
