#include "shell/LanguageDelays.h"

#include "engine/Log.h"

float LanguageDelays::forLanguage(const std::string& code) const {
    for (const Row& row : rows_)
        if (code == row.code) return row.seconds;
    engine::log("LanguageDelays: no delay for the language \"%s\"; waiting %.2f s", code.c_str(), fallback_);
    return fallback_;
}
