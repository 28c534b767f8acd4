#include "sets/home/Nilka_Game10.h"

#include "sets/home/Nilka_Utilities.h"
#include "shell/FlipCard.h"
#include "shell/SpokenNames.h"

namespace {

PairCardLook letters(int value, bool) {
    return {FlipCard::kBackFrame, FlipCard::kBackFrame, Nilka_Utilities::append("vesk", value, ".png"),
            SpokenNames::letter(value)};
}

// Face down; a matched pair waits 0.35 s before it fades, and after every pair the cards
// still in play turn face down again.
const Nilka_CardTable kGame{
    {{"Can you find matching letters?", "find_matching_letters", ""}, "qgame10.mp3", false, 1, 26, &letters,
     "pop.mp3", true, 0.35f, true},
    {4, 1.0f, {339, 400}, 160, 160},
    {8, 0.75f, {384, 470}, 126, 126},
};

}  // namespace

Nilka_Game10* Nilka_Game10::create() { return engine::makeAutoreleased<Nilka_Game10>(); }

Nilka_Game10::Nilka_Game10() : Nilka_CardGame(kGame) {}
