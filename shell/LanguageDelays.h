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

    LanguageDelays(std::vector<Row> rows, float fallback) : rows_(std::move(rows)), fallback_(fallback) {}

    float forLanguage(const std::string& code) const;

private:
    std::vector<Row> rows_;
    float fallback_;
};
