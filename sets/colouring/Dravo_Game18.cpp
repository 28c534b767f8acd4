/*
 * Defines a line-connecting game by a table of rules alone; LinePairsGame runs it with the set's
 * shared line settings.
 */
#include "sets/colouring/Dravo_Game18.h"

#include "sets/colouring/Dravo_Games.h"
#include "shell/SpokenNames.h"

namespace {

// The std::nullopt leaves out the optional scale that game 3 sets to 1.2.
const LinePairsRules kRules{
    {"Connect the big letters to the small ones.", "draw_line", ""},
    "qgame18.mp3",
    26,
    {"vesk", 0.8f, 450},
    {"lvesk", 0.8f, 250},
    12,  // hit margin
    {1.3f, true},  // chosen
    {1, false},  // partner
    std::nullopt,
    true,  // pulses
    true,  // line sound
    &SpokenNames::letter,
};

}  // namespace

Dravo_Game18* Dravo_Game18::create() { return engine::makeAutoreleased<Dravo_Game18>(); }

Dravo_Game18::Dravo_Game18() : LinePairsGame(Dravo_Games::lines(), kRules) {}
