#pragma once
#include <map>
#include <string>

#include "engine/Value.h"

namespace engine {

// The persistent settings: bool, int, float and text values under arbitrary keys, kept in
// "settings.json" in one folder. Writes go to disk at the next flush (the director flushes at
// the end of every frame) by replacing the file atomically, so a crash leaves the old file or
// the new one. A file that is not a JSON object is moved aside and the store starts from
// defaults; one with some bad entries keeps the good ones, drops and logs each bad one and
// keeps a copy of the original aside.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "settings.json";

    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    static KeyValueStore& shared();

    // Writes pending changes to the folder in use, then loads the one given (created if
    // missing). False when the folder cannot be created; the store then works in memory only.
    bool open(const std::string& directory);
    // Writes pending changes, then forgets the folder and every value.
    void close();
    const std::string& directory() const { return directory_; }
    std::string filePath() const;

    // A key stored as another type converts: a non-zero number reads as true, a number
    // reads as its text, a numeric text as its number, and so on.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const;

    // Setting the value a key already has changes nothing. A NaN or infinite float is refused
    // and logged (JSON has no way to write it).
    void setBool(const std::string& key, bool value) noexcept;
    void setInt(const std::string& key, int value) noexcept;
    void setFloat(const std::string& key, float value) noexcept;
    void setString(const std::string& key, const std::string& value) noexcept;

    bool has(const std::string& key) const;
    void remove(const std::string& key) noexcept;
    // Removes every key; the emptied store is written at the next flush.
    void clearAll() noexcept;

    // Both write only when something changed since the last good write, and return whether
    // the file now matches memory. A failed write is logged once and retried at the next call.
    bool flush() noexcept;
    bool flushIfDirty() noexcept { return dirty_ ? flush() : true; }
    bool isDirty() const { return dirty_; }

private:
    void put(const std::string& key, Value value) noexcept;
    void load();
    // Keeps each well-formed entry of the file's object, drops and logs each other one.
    void loadEntries(const Value& root, const std::string& text);

    std::map<std::string, Value> values_;
    std::string directory_;
    bool dirty_ = false;
    bool writeFailureLogged_ = false;
    bool noFolderLogged_ = false;
};

}  // namespace engine
