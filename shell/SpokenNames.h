#pragma once
#include <string>

// The recorded names of numbers and letters that games speak: counting aloud, number and letter
// answers, sequences read out.
class SpokenNames {
public:
    // n + ".mp3" in the app's language.
    static std::string number(int n);
    // "l" + n + ".mp3" (1 for A): in the app's language where it has letter recordings of its own
    // (English, French, Spanish, Portuguese, German), elsewhere the English recording.
    static std::string letter(int n);
};
