#pragma once
#include <string>

// What the numbers games say. A spoken name is played as it stands in English and under the
// language's prefix (the numbers set's localizedSound) otherwise; the number n is the shell's
// spoken number, "n.mp3".
class NumbersWords {
public:
    static void say(const std::string& sound);
    // One thing recorded under two names: the English one, and the other for every language
    // but English (which then gets its prefix).
    static void say(const std::string& english, const std::string& other);
    static void sayNumber(int n);
    // The set's text under the key with its first "XXXX" the number: a question shown outside
    // English.
    static std::string textWithNumber(const std::string& key, int n);
};
