/*
 * Looks up a language's delay row by row, where the first match wins; forLanguage adds the log
 * line when lookup falls back.
 */
#include "shell/LanguageDelays.h"

#include "engine/Log.h"

float LanguageDelays::forLanguage(const std::string& code) const {
    const Delay delay = lookup(code);
    if (!delay.listed)
        engine::log("LanguageDelays: no delay for the language \"%s\"; waiting %.2f s", code.c_str(), delay.seconds);
    return delay.seconds;
}

LanguageDelays::Delay LanguageDelays::lookup(const std::string& code) const {
    for (const Row& row : rows_)
        if (code == row.code) return {row.seconds, true};
    return {fallback_, false};
}
