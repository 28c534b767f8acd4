/*
 * Describes a row of four consecutive digits to the named-row game, which does the playing. The
 * description is mostly functions that turn a digit into its picture, sound, title and text, so
 * the base needs no knowledge of digits.
 */
#include "sets/colouring/Dravo_Game2.h"

#include "sets/colouring/Dravo_Utilities.h"
#include "shell/SpokenNames.h"

namespace {

const Dravo_NamedRowGame::Run& digits() {
    // Built before run, whose initializer takes it. English has no entry of its own here, and the
    // 1.6 after the list belongs to no language code.
    static const LanguageDelays delays({{"jp", 0.01f},
                                        {"ko", 0.01f},
                                        {"sc", 1.32f},
                                        {"tc", 1.33f},
                                        {"ge", 1.47f},
                                        {"fr", 1.65f},
                                        {"bp", 1.33f},
                                        {"sp", 1.03f},
                                        {"ru", 1.64f},
                                        {"fa", 0.9f},
                                        {"ar", 1.05f}},
                                       1.6f);
    // Ten values starting at 0, so a row that begins with 8 reads 8, 9, 0, 1. The digit 7 gives
    // 7.png and "Paint the number 7.".
    static const Dravo_NamedRowGame::Run run{
        10,
        0,
        {{{326, 442}, {500, 312}, {674, 442}, {848, 312}}},
        [](int n) { return Dravo_Utilities::append("", n, ".png"); },
        &SpokenNames::number,
        [](int n) { return Dravo_Utilities::append("Paint the number ", n, "."); },
        "paint_number_x",
        &Dravo_Utilities::toString,
        delays,
    };
    return run;
}

}  // namespace

Dravo_Game2* Dravo_Game2::create() { return engine::makeAutoreleased<Dravo_Game2>(); }

Dravo_Game2::Dravo_Game2() : Dravo_NamedRowGame(digits(), "qgame2.mp3") {}
