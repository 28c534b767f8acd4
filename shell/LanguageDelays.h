#pragma once
#include <string>
#include <utility>
#include <vector>

// Seconds to wait between a spoken prompt and the word that follows it, by language code, as the
// recordings of each language run for different times. A code the table does not list (a
// platform answer outside the twelve, a damaged store) waits the table's default and logs it.
class LanguageDelays {
public:
    struct Row {
        const char* code;
        float seconds;
    };
    // A code's delay as the table knows it.
    struct Delay {
        float seconds;  // the code's row, or the table's default when it has none
        bool listed;    // whether the code has a row
    };

    LanguageDelays(std::vector<Row> rows, float fallback) : rows_(std::move(rows)), fallback_(fallback) {}

    float forLanguage(const std::string& code) const;
    // The same without the log line, for callers that treat a missing row in their own way.
    Delay lookup(const std::string& code) const;
    // What a code without a row waits.
    float defaultSeconds() const { return fallback_; }

private:
    std::vector<Row> rows_;
    float fallback_;
};
