#include "sets/cooking/Orvi_Game16.h"

#include "sets/cooking/Orvi_Utilities.h"

namespace {

// The card's sound is set as in the memory game but never played.
PairCardLook pops(int value, bool) {
    const std::string picture = Orvi_Utilities::append("pop", value, ".png");
    return {picture, picture, picture, Orvi_Utilities::append("match", value, ".mp3")};
}

const Orvi_CardTable kGame{
    {{"Can you pair the fruit pops?", "can_you_pair", ""}, "qgame16.mp3", false, 1, 7, &pops, "cardflip.mp3", false, 0,
     false},
    {4, 0.9f, {300, 400}, 140, 240},
    nullptr,
};

}  // namespace

Orvi_Game16* Orvi_Game16::create() { return engine::makeAutoreleased<Orvi_Game16>(); }

Orvi_Game16::Orvi_Game16() : Orvi_CardGame(kGame) {}
