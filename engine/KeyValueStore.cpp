#include "engine/KeyValueStore.h"

#include <cjson/cJSON.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace engine {

namespace {

// File layout: one JSON object, each member a key holding [type, value], type being
// "b", "i", "f" or "s". JSON text must be UTF-8 without NUL bytes, so a text that is not is
// written as hex: a text value with the type "sx", a key as the member name "hex:<hex>".
// Keys that themselves start with "hex:" are written as hex too, so names never collide.
constexpr const char* kHexPrefix = "hex:";
constexpr size_t kHexPrefixLength = 4;

bool hasHexPrefix(const std::string& s) { return s.compare(0, kHexPrefixLength, kHexPrefix) == 0; }

bool isPlainText(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    while (p < end) {
        unsigned char c = *p;
        if (c == 0) return false;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        uint32_t cp;
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

std::string toHex(const std::string& s) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

bool fromHex(const std::string& hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// Floats are kept as the exact double of the float; written and shown as the float's own
// shortest text, so 0.1f is "0.1" and not the digits of its double.
float toFloat(double d) {
    // Out-of-range double to float is undefined behaviour; saturate to infinity instead.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

std::string floatText(double d) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, toFloat(d));
    return std::string(buf, r.ptr);
}

double floatFileNumber(double d) {
    const std::string text = floatText(d);
    double out = d;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

double asStoredFloat(double d) { return static_cast<double>(toFloat(d)); }

struct JsonDeleter {
    void operator()(cJSON* p) const { cJSON_Delete(p); }
};

// Null when memory runs out (cJSON reports that by returning null everywhere).
std::unique_ptr<char, decltype(&cJSON_free)> serialize(const std::map<std::string, Value>& values) {
    std::unique_ptr<char, decltype(&cJSON_free)> none(nullptr, &cJSON_free);
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_CreateObject());
    if (!root) return none;
    for (const auto& [key, value] : values) {
        cJSON* entry = cJSON_CreateArray();
        if (!entry) return none;
        const std::string name = isPlainText(key) && !hasHexPrefix(key) ? key : kHexPrefix + toHex(key);
        if (!cJSON_AddItemToObject(root.get(), name.c_str(), entry)) {
            cJSON_Delete(entry);
            return none;
        }
        const char* tag = nullptr;
        cJSON* item = nullptr;
        switch (value.type()) {
            case Value::Type::Bool: tag = "b"; item = cJSON_CreateBool(value.asBool()); break;
            case Value::Type::Int:
                tag = "i";
                item = cJSON_CreateNumber(static_cast<double>(value.asInt()));
                break;
            case Value::Type::Real:
                tag = "f";
                item = cJSON_CreateNumber(floatFileNumber(value.asDouble()));
                break;
            default: {
                const std::string s = value.asString();
                const bool plain = isPlainText(s);
                tag = plain ? "s" : "sx";
                item = cJSON_CreateString(plain ? s.c_str() : toHex(s).c_str());
            }
        }
        cJSON* tagItem = cJSON_CreateString(tag);
        bool ok = tagItem && cJSON_AddItemToArray(entry, tagItem);
        if (!ok) cJSON_Delete(tagItem);
        ok = ok && item && cJSON_AddItemToArray(entry, item);
        if (!ok) {
            cJSON_Delete(item);
            return none;
        }
    }
    return std::unique_ptr<char, decltype(&cJSON_free)>(cJSON_Print(root.get()), &cJSON_free);
}

// One member of the file: false when it is not a shape the store writes (a 32-bit int, a float
// in range, a text of valid hex, a key of valid hex).
bool decodeEntry(const std::string& name, const Value& entry, std::string& key, Value& value) {
    const Value& tag = entry.at(0);
    const Value& v = entry.at(1);
    if (!entry.isArray() || entry.size() != 2 || !tag.isString()) return false;
    key = name;
    if (hasHexPrefix(name) && !fromHex(name.substr(kHexPrefixLength), key)) return false;
    const std::string t = tag.asString();
    if (t == "b" && v.isBool()) {
        value = v;
    } else if (t == "i" && v.isInt() && v.asInt() >= INT_MIN && v.asInt() <= INT_MAX) {
        value = v;
    } else if (t == "f" && v.isNumber() && std::isfinite(asStoredFloat(v.asDouble()))) {
        value = Value(asStoredFloat(v.asDouble()));
    } else if (t == "s" && v.isString()) {
        value = v;
    } else if (t == "sx" && v.isString()) {
        std::string bytes;
        if (!fromHex(v.asString(), bytes)) return false;
        value = Value(std::move(bytes));
    } else {
        return false;
    }
    return true;
}

std::string errnoText() { return std::strerror(errno); }

bool makeDirectories(const std::string& dir, std::string& error) {
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string prefix = dir.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
            error = "cannot create " + prefix + ": " + errnoText();
            return false;
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = dir + " is not a folder";
        return false;
    }
    return true;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

constexpr const char* kTemporarySuffix = ".tmp";
// No store this app writes comes near it; a larger file is not read.
constexpr size_t kMaxFileBytes = size_t{4} << 20;

// Temporaries left by a crash mid-write are incomplete copies (the real file is intact): each
// one that is not a folder is removed. Saves never reuse a name, so whatever stays is bypassed.
void removeStaleTemporaries(const std::string& dir) {
    const std::string prefix = std::string(KeyValueStore::kFileName) + kTemporarySuffix;
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Closer> d(::opendir(dir.c_str()));
    if (!d) return;
    while (const dirent* e = ::readdir(d.get())) {
        if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        struct stat st {};
        const std::string path = dir + "/" + e->d_name;
        if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
    }
}

// A temporary file of a fresh name (never a FIFO, folder or symlink left in the way), fsync,
// rename over the old file, fsync the folder: a crash at any point leaves either the old file
// or the new one.
bool replaceAtomically(const std::string& dir, const std::string& bytes, std::string& error) {
    const std::string path = dir + "/" + KeyValueStore::kFileName;
    std::string tmp = path + kTemporarySuffix + "-XXXXXX";
    int fd = ::mkostemp(&tmp[0], O_CLOEXEC);
    if (fd < 0 || ::fchmod(fd, 0644) != 0) {
        error = "cannot create " + tmp + ": " + errnoText();
        if (fd >= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
        }
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size());
    if (!ok) error = "cannot write " + tmp + ": " + errnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "cannot sync " + tmp + ": " + errnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + tmp + ": " + errnoText();
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot rename " + tmp + " to " + path + ": " + errnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        error = "cannot open " + dir + " to sync it: " + errnoText();
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); the rename is as safe as they allow.
    if (::fsync(dfd) != 0 && errno != EINVAL) {
        error = "cannot sync " + dir + ": " + errnoText();
        ::close(dfd);
        return false;
    }
    ::close(dfd);
    return true;
}

}  // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}

std::string KeyValueStore::filePath() const {
    return directory_.empty() ? std::string() : directory_ + "/" + kFileName;
}

bool KeyValueStore::open(const std::string& directory) {
    flushIfDirty();
    values_.clear();
    dirty_ = false;
    writeFailureLogged_ = false;
    noFolderLogged_ = false;
    std::string dir = directory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    directory_ = dir;
    std::string error;
    if (dir.empty()) error = "no folder given";
    if (error.empty() && makeDirectories(dir, error)) {
        load();
        return true;
    }
    log("KeyValueStore: cannot use folder \"%s\" (%s); values stay in memory only", dir.c_str(),
        error.c_str());
    writeFailureLogged_ = true;  // the reason is already in the log
    return false;
}

void KeyValueStore::close() {
    flushIfDirty();
    values_.clear();
    directory_.clear();
    dirty_ = false;
    writeFailureLogged_ = false;
    noFolderLogged_ = false;
}

namespace {

// The first free "settings.json.damaged-N", or "" when there is none.
std::string freeAsideName(const std::string& path) {
    for (int n = 1; n < 100000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) != 0 && errno == ENOENT) return candidate;
    }
    return std::string();
}

bool writeNewFile(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes.data(), bytes.size());
    return ::close(fd) == 0 && ok;
}

}  // namespace

void KeyValueStore::load() {
    const std::string path = filePath();
    removeStaleTemporaries(directory_);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return;  // first launch
    std::string text, why;
    Value root;
    if (!FileUtils::readPath(path, text, &why, kMaxFileBytes)) why = "unreadable: " + why;
    else if (text.empty()) why = "empty";
    else if (!JsonReader::tryParse(text, root)) why = "not JSON";
    else if (!root.isDictionary()) why = "not a JSON object";
    if (why.empty()) {
        loadEntries(root, text);
        return;
    }

    values_.clear();
    const std::string aside = freeAsideName(path);
    if (!aside.empty() && ::rename(path.c_str(), aside.c_str()) == 0) {
        log("KeyValueStore: %s is damaged (%s); moved it aside to %s and started from defaults",
            path.c_str(), why.c_str(), aside.c_str());
    } else {
        log("KeyValueStore: %s is damaged (%s) and could not be moved aside (%s); started from "
            "defaults, the next write replaces it",
            path.c_str(), why.c_str(), aside.empty() ? "no free name" : errnoText().c_str());
    }
}

void KeyValueStore::loadEntries(const Value& root, const std::string& text) {
    const std::string path = filePath();
    size_t dropped = 0;
    for (const auto& [name, entry] : root.asDictionary()) {
        std::string key;
        Value value;
        if (decodeEntry(name, entry, key, value)) {
            values_[key] = std::move(value);
            continue;
        }
        // The name may hold control bytes; %s stops at a NUL, which is enough for a log line.
        log("KeyValueStore: dropped entry \"%s\" of %s (not a value the store writes)", name.c_str(), path.c_str());
        ++dropped;
    }
    if (dropped == 0) return;
    // The good entries stay; the file is rewritten without the bad ones at the next flush, and
    // the original is kept for whoever wants to see what was lost.
    dirty_ = true;
    const std::string aside = freeAsideName(path);
    if (!aside.empty() && writeNewFile(aside, text)) {
        log("KeyValueStore: %s is damaged (%zu bad entries); kept the %zu good ones and copied the original to %s",
            path.c_str(), dropped, values_.size(), aside.c_str());
    } else {
        log("KeyValueStore: %s is damaged (%zu bad entries); kept the %zu good ones, could not copy the original "
            "aside (%s)",
            path.c_str(), dropped, values_.size(), aside.empty() ? "no free name" : errnoText().c_str());
    }
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.asBool();
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    int64_t v = it->second.asInt();
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.asFloat();
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    return it->second.isReal() ? floatText(it->second.asDouble()) : it->second.asString();
}

void KeyValueStore::put(const std::string& key, Value value) noexcept {
    try {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value) return;
        values_[key] = std::move(value);
        dirty_ = true;
    } catch (const std::exception& e) {
        log("KeyValueStore: cannot set a value (%s)", e.what());
    }
}

void KeyValueStore::setBool(const std::string& key, bool value) noexcept { put(key, Value(value)); }

void KeyValueStore::setInt(const std::string& key, int value) noexcept { put(key, Value(value)); }

void KeyValueStore::setFloat(const std::string& key, float value) noexcept {
    if (!std::isfinite(value)) {
        log("KeyValueStore: refused a non-finite float for key \"%s\"", key.c_str());
        return;
    }
    put(key, Value(static_cast<double>(value)));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) noexcept {
    try {
        put(key, Value(value));
    } catch (const std::exception& e) {
        log("KeyValueStore: cannot set a value (%s)", e.what());
    }
}

bool KeyValueStore::has(const std::string& key) const { return values_.count(key) != 0; }

void KeyValueStore::remove(const std::string& key) noexcept {
    if (values_.erase(key) != 0) dirty_ = true;
}

void KeyValueStore::clearAll() noexcept {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool KeyValueStore::flush() noexcept {
    if (!dirty_) return true;
    if (directory_.empty()) {
        if (!noFolderLogged_) log("KeyValueStore: no folder open; values stay in memory only");
        noFolderLogged_ = true;
        return false;
    }
    std::string error;
    try {
        auto text = serialize(values_);
        if (!text) error = "out of memory";
        else if (replaceAtomically(directory_, std::string(text.get()) + "\n", error)) {
            dirty_ = false;
            writeFailureLogged_ = false;
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Logged once per run of failures: the director retries every frame.
    if (!writeFailureLogged_) log("KeyValueStore: cannot save settings (%s)", error.c_str());
    writeFailureLogged_ = true;
    return false;
}

}  // namespace engine
