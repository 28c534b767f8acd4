#pragma once
#include <string>

// The app's language code for a locale name such as "pt_BR.UTF-8", "zh_TW" or "de": one of the
// twelve codes, English for a language the app does not speak.
class LocaleLanguage {
public:
    static std::string codeFor(const std::string& locale);
    // From the first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library picks the
    // language of messages.
    static std::string fromEnvironment();
};
