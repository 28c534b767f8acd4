/*
 * Supplies the shared named-pick question with digits. The card number is the digit itself, so 0
 * is an ordinary card here and numbering runs from 0 to 9. The same number yields the picture, the
 * spoken name and the title, as a word in English and as a numeral in the other languages.
 */
#include "sets/catquiz/Pemb_Question12.h"

#include <algorithm>
#include <array>

#include "shell/PairDeal.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/SpokenNames.h"

namespace {

constexpr int kDigits = 10;

const std::array<const char*, kDigits> kWords = {"zero.", "one.", "two.",   "three.", "four.",
                                                 "five.", "six.", "seven.", "eight.", "nine."};

// The words bring their own full stop, so 3 completes the title as "Find number three." A digit
// outside 0 to 9 takes the nearest word.
const char* word(int digit) { return kWords[static_cast<size_t>(std::clamp(digit, 0, kDigits - 1))]; }

const NamedPickProfile& profile() {
    static const NamedPickProfile grid = {
        {{{4, 2, 235, 235, 1.0f, {580, 425}}, {6, 3, 200, 215, 1.0f, {480, 425}}, {8, 4, 170, 200, 1.0f, {420, 425}}}},
        "find_number.mp3",
        LanguageDelays({{"jp", 1.02f},
                        {"ko", 0.01f},
                        {"sc", 1.34f},
                        {"tc", 1.40f},
                        {"ge", 1.23f},
                        {"fr", 1.70f},
                        {"bp", 1.54f},
                        {"sp", 1.62f},
                        {"ru", 1.53f},
                        {"fa", 0.88f},
                        {"ar", 1.42f}},
                       1.5f),
        NamedPickProfile::Click::WhileAccepting,
        true,
    };
    return grid;
}

}  // namespace

Pemb_Question12::Pemb_Question12() : Pemb_NamedPickQuestion(profile()) {}

Pemb_Question12* Pemb_Question12::create() { return engine::makeAutoreleased<Pemb_Question12>(); }

// Slot by slot, a digit not shown yet.
std::vector<int> Pemb_Question12::deal(int cards, int) { return PairDeal::pictures(cards, 0, kDigits); }

std::string Pemb_Question12::frameFor(int number) const { return Pemb_Utilities::append("", number, ".png"); }

std::string Pemb_Question12::soundFor(int number) const { return SpokenNames::number(number); }

// There is a single English wording, so the variant is constant, and englishTitle and
// englishPrompt ignore it.
int Pemb_Question12::drawVariant() const { return 0; }

std::string Pemb_Question12::englishTitle(int number, int) const { return std::string("Find number ") + word(number); }

// The numeral replaces XXXX in the translated sentence, so the digits need no translated names of
// their own.
std::string Pemb_Question12::tableTitle(int number) const {
    return Pemb_Utilities::replaceStringWithStringFromString("XXXX", Pemb_Utilities::toString(number),
                                                             Pemb_Utilities::localizedString("find_number_x"));
}

Pemb_NamedPickQuestion::Prompt Pemb_Question12::englishPrompt(int) const { return {"touchNumber_1.mp3", 1.5f}; }
