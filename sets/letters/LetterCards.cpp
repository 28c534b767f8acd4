/*
 * Builds asset names by putting a card number between a fixed prefix and ending, so the files must
 * follow the same numbering. Only the surprise sound depends on the language, and only capsChosen
 * reads stored state.
 */
#include "sets/letters/LetterCards.h"

#include "engine/KeyValueStore.h"
#include "shell/Vesk_Utilities.h"

namespace {
constexpr int kFaces = 8;
}

std::string LetterCards::face(int n) {
    // Counts from 1 and wraps after 8: card 8 gives 8, card 9 gives 1 and card 26 gives 2. The
    // surprise card is tested first, or 27 would wrap to 3.
    const int k = n == kSurprise ? kFaces + 1 : (n - 1) % kFaces + 1;
    return Vesk_Utilities::append("card", k, ".png");
}

std::string LetterCards::capital(int n) { return Vesk_Utilities::append("lbc-", n, ".png"); }

std::string LetterCards::small(int n) { return Vesk_Utilities::append("lbl-", n, ".png"); }

std::string LetterCards::letter(int n, bool caps) { return caps ? capital(n) : small(n); }

std::string LetterCards::object(int n) { return Vesk_Utilities::append("obj-", n, ".png"); }

std::string LetterCards::caption(int n, bool caps) { return Vesk_Utilities::append(caps ? "tc-" : "tl-", n, ".png"); }

std::string LetterCards::letterName(int n) { return Vesk_Utilities::append("", n, "e.mp3"); }

std::string LetterCards::word(int n) { return Vesk_Utilities::append("flash", n, ".mp3"); }

std::string LetterCards::surpriseSound() { return spoken("surprisecard.mp3", "surprisecard.mp3"); }

std::string LetterCards::spoken(const std::string& english, const std::string& localized) {
    return Vesk_Utilities::isEng() ? english : Vesk_Utilities::localizedSound(localized);
}

bool LetterCards::capsChosen() { return engine::KeyValueStore::shared().getBool("isCaps"); }
