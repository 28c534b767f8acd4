/*
 * Defines the flip-flop pairing as a table of rules and two grids that Nilka_CardGame reads.
 */
#include "sets/home/Nilka_Game1.h"

#include "sets/home/Nilka_Utilities.h"

namespace {

// One picture fills all three picture fields, so value 3 gives "f3.png" three times.
PairCardLook flipFlops(int value, bool) {
    const std::string picture = Nilka_Utilities::append("f", value, ".png");
    return {picture, picture, picture, ""};
}

const Nilka_CardTable kGame{
    {{"Pair the flip flops.", "pair_sandals", ""}, "qgame1.mp3", false, 1, 8, &flipFlops, "pop.mp3", false, 0, false},
    {4, 1.0f, {364, 400}, 140, 165},
    {8, 0.8f, {364, 480}, 140, 140},
};

}  // namespace

Nilka_Game1* Nilka_Game1::create() { return engine::makeAutoreleased<Nilka_Game1>(); }

Nilka_Game1::Nilka_Game1() : Nilka_CardGame(kGame) {}
