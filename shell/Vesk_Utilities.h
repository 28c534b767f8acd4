#pragma once
#include <string>

#include "shell/SetUtilities.h"

// The app-wide services: the letters set's own, plus the language switch, the fonts by
// language and the preloading of a language's sounds.
class Vesk_Utilities : public SetUtilities<SetId::Letters> {
public:
    // Stores "EN" from the code as well.
    static void setLanguage(const std::string& code);
    static void setIsEng(bool english);
    static std::string localFontMenu();
    // Preloads the listed sound files of the language whose code and "_" are under "load_key".
    static void preloadSounds();

    static void popParentGuard(int code) { (void)code; }
    static void showReview() {}
    static bool isConnectedInternet() { return true; }
};
