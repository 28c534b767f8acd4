/*
 * Hands the shared line game the cooking set's items and red line together with this game's own
 * rules; no behaviour is added beyond the two arguments.
 */
#include "sets/cooking/Orvi_Game8.h"

#include "sets/cooking/Orvi_Games.h"

namespace {

const LinePairsRules kRules{
    {"Draw a line to connect each fruit to its juice.", "draw_a_line", ""},
    "qgame8.mp3",
    5,
    {"juice", 0.8f, 420},
    {"fjuice", 0.8f, 180},
    0,  // hit margin
    {1, false},  // chosen
    {1, false},  // partner
    std::nullopt,
    true,  // pulses
    false,  // line sound
    nullptr,
};

}  // namespace

Orvi_Game8* Orvi_Game8::create() { return engine::makeAutoreleased<Orvi_Game8>(); }

Orvi_Game8::Orvi_Game8() : LinePairsGame(Orvi_Games::lines(), kRules) {}
