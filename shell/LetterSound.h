#pragma once
#include <string>

// The spoken name of a letter, "l" + n + ".mp3" (n 1 to 26). English, French, German, Spanish and
// Portuguese recorded their own letters, which play through the localised sounds; every other
// language hears the English recording under its plain name.
class LetterSound {
public:
    static std::string of(int letter);
};
