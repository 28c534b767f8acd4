/*
 * Describes the letter game as data for Dravo_NamedRowGame, which does the playing: the places,
 * and functions that turn a letter's number into its picture, spoken name and title. Letters are
 * numbered from 1, so 1 is A and 26 is Z.
 */
#include "sets/colouring/Dravo_Game1.h"

#include "sets/colouring/Dravo_Utilities.h"
#include "shell/SpokenNames.h"

namespace {

// Expects 1 to 26, since it counts on from 'A': 3 gives "C".
std::string capital(int n) { return std::string(1, static_cast<char>('A' + n - 1)); }

// Both tables are static, so they are built once and the reference given to the base class stays
// valid for every game.
const Dravo_NamedRowGame::Run& letters() {
    static const LanguageDelays delays({{"jp", 0.01f},
                                        {"ko", 0.01f},
                                        {"sc", 1.45f},
                                        {"tc", 2.45f},
                                        {"ge", 1.84f},
                                        {"fr", 1.78f},
                                        {"bp", 1.26f},
                                        {"sp", 1.06f},
                                        {"ru", 1.63f},
                                        {"fa", 1.64f},
                                        {"ar", 1.35f}},
                                       1.6f);
    static const Dravo_NamedRowGame::Run run{
        26,
        1,
        {{{306, 442}, {496, 312}, {684, 442}, {868, 312}}},
        [](int n) { return Dravo_Utilities::append("vesk", n, ".png"); },
        &SpokenNames::letter,
        [](int n) { return "Paint the letter " + capital(n) + "."; },
        "paint_letter_x",
        &capital,
        delays,
    };
    return run;
}

}  // namespace

Dravo_Game1* Dravo_Game1::create() { return engine::makeAutoreleased<Dravo_Game1>(); }

Dravo_Game1::Dravo_Game1() : Dravo_NamedRowGame(letters(), "qgame1.mp3") {}
