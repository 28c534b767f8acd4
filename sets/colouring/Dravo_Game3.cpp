#include "sets/colouring/Dravo_Game3.h"

#include "sets/colouring/Dravo_Games.h"

namespace {

// The parents, and below them their babies, the same pictures smaller.
const LinePairsRules kRules{
    {"Connect these baby animals to their parents.", "connect_baby", ""},
    "qgame3.mp3",
    4,
    {"an", 0.8f, 270},
    {"an", 0.45f, 470},
    0,  // hit margin
    {1.2f, true},  // chosen
    {1.2f, true},  // partner
    LineScale{1.2f, true},
    false,  // pulses
    false,  // line sound
    nullptr,
};

}  // namespace

Dravo_Game3* Dravo_Game3::create() { return engine::makeAutoreleased<Dravo_Game3>(); }

Dravo_Game3::Dravo_Game3() : LinePairsGame(Dravo_Games::lines(), kRules) {}
