#include "sets/home/Nilka_Game2.h"

#include "sets/home/Nilka_Utilities.h"

namespace {

// The first card of a colour in slot order shows the shorts, the second the shirt.
PairCardLook clothes(int value, bool firstOfValue) {
    const std::string picture = Nilka_Utilities::append(firstOfValue ? "s" : "t", value, ".png");
    return {picture, Nilka_Utilities::append("f", value, ".png"), picture, ""};
}

// The question comes before the title.
const Nilka_CardTable kGame{
    {{"Match same color shirts with shorts.", "match_color_shirt", ""}, "qgame2.mp3", true, 1, 8, &clothes, "pop.mp3",
     false, 0, false},
    {4, 1.15f, {305, 420}, 172, 200},
    {8, 0.95f, {365, 485}, 135, 135},
};

}  // namespace

Nilka_Game2* Nilka_Game2::create() { return engine::makeAutoreleased<Nilka_Game2>(); }

Nilka_Game2::Nilka_Game2() : Nilka_CardGame(kGame) {}
