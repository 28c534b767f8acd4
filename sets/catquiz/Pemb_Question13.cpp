/*
 * Supplies the shared named-pick question with letters, numbered from 1 for A to 26 for Z. The
 * deal is a run of neighbours in the alphabet, and the number on a card then gives its picture,
 * its spoken name and the capital in the title. One drawn variant ties the English title to its
 * recording.
 */
#include "sets/catquiz/Pemb_Question13.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/SpokenNames.h"

namespace {

constexpr int kLetters = 26;

const NamedPickProfile& profile() {
    static const NamedPickProfile grid = {
        {{{4, 2, 220, 220, 1.0f, {580, 425}}, {6, 3, 190, 190, 0.9f, {470, 425}}, {8, 4, 150, 150, 0.7f, {430, 425}}}},
        "which_one.mp3",
        LanguageDelays({{"jp", 0.01f},
                        {"ko", 0.01f},
                        {"sc", 1.13f},
                        {"tc", 1.17f},
                        {"ge", 1.48f},
                        {"fr", 0.90f},
                        {"bp", 1.11f},
                        {"sp", 1.04f},
                        {"ru", 1.42f},
                        {"fa", 0.76f},
                        {"ar", 1.33f}},
                       1.5f),
        NamedPickProfile::Click::WhileAccepting,
        true,
    };
    return grid;
}

// The letter after n, A after Z.
int next(int n) { return n % kLetters + 1; }

// Counts up from 'A': 1 gives A and 26 gives Z. Clamping keeps other numbers from producing
// characters that are not capitals.
std::string capital(int number) { return std::string(1, static_cast<char>('A' + std::clamp(number, 1, kLetters) - 1)); }

}  // namespace

Pemb_Question13::Pemb_Question13() : Pemb_NamedPickQuestion(profile()) {}

Pemb_Question13* Pemb_Question13::create() { return engine::makeAutoreleased<Pemb_Question13>(); }

// The drawn letter is advanced before it is stored, so the run begins one past it: a draw of 25
// with four cards deals 26, 1, 2, 3, or Z, A, B, C. No letter repeats while there are at most 26
// cards. The difficulty plays no part beyond the card count.
std::vector<int> Pemb_Question13::deal(int cards, int) {
    std::vector<int> run;
    int letter = static_cast<int>(engine::Random::arc4random() % kLetters) + 1;
    for (int slot = 0; slot < cards; ++slot) run.push_back(letter = next(letter));
    return run;
}

std::string Pemb_Question13::frameFor(int number) const { return Pemb_Utilities::append("l", number, ".png"); }

std::string Pemb_Question13::soundFor(int number) const { return SpokenNames::letter(number); }

// Gives 0, 1 or 2. The order of the wordings in englishTitle and of the recordings in
// englishPrompt must stay in step, since both go by this number.
int Pemb_Question13::drawVariant() const { return static_cast<int>(engine::Random::arc4random() % 3); }

std::string Pemb_Question13::englishTitle(int number, int variant) const {
    if (variant == 0) return "Touch " + capital(number);
    if (variant == 1) return "Find " + capital(number);
    return "Which one is " + capital(number) + "?";
}

std::string Pemb_Question13::tableTitle(int number) const {
    return Pemb_Utilities::replaceStringWithStringFromString("XXXX", capital(number),
                                                             Pemb_Utilities::localizedString("which_one_x"));
}

Pemb_NamedPickQuestion::Prompt Pemb_Question13::englishPrompt(int variant) const {
    static const std::array<const char*, 3> sounds = {"touchAlphabet_1.mp3", "touchAlphabet_2.mp3",
                                                      "touchAlphabet_3.mp3"};
    return {sounds[static_cast<size_t>(std::clamp(variant, 0, 2))], 1.5f};
}
