#pragma once
#include <string>

// Names of the pictures and sounds the letters card games show for card number n: 1 to 26 are
// the letters A to Z, 27 the surprise card. The letter sounds and words are plain names in
// every language.
class LetterCards {
public:
    static constexpr int kLetters = 26;
    static constexpr int kSurprise = 27;

    // "card1.png" to "card8.png" repeating over the letters; "card9.png" for the surprise card.
    static std::string face(int n);
    static std::string capital(int n);
    static std::string small(int n);
    // The capital or the small letter as "isCaps" asks.
    static std::string letter(int n, bool caps);
    static std::string object(int n);
    static std::string caption(int n, bool caps);
    // The letter's name and the word of its picture.
    static std::string letterName(int n);
    static std::string word(int n);
    static std::string surpriseSound();
    // The English recording as it stands, another language's through its localized name.
    static std::string spoken(const std::string& english, const std::string& localized);
    // "isCaps", read when a game needs it, as the chain or the chooser left it.
    static bool capsChosen();
};
