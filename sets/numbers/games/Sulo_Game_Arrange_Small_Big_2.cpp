/*
 * Sets up the odd-number ordering game through the threeInARow helper, then leaves the play to the
 * ArrangeNumbersGame base, which takes the profile by way of the constructor.
 */
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big_2.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const ArrangeNumbersProfile& profile() {
    // The leading 1 must agree with the wording, since the question and its text key say odd.
    static const ArrangeNumbersProfile p =
        ArrangeNumbersProfile::threeInARow(1, "an3.png", "Arrange these odd numbers from least to greatest.",
                                           "arrange_odd_numbers", "game12.mp3", "arrange_odd.mp3");
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Arrange_Small_Big_2::scene() { return sceneOf<Sulo_Game_Arrange_Small_Big_2, Sulo_Game>(); }

Sulo_Game_Arrange_Small_Big_2* Sulo_Game_Arrange_Small_Big_2::create() {
    return engine::makeAutoreleased<Sulo_Game_Arrange_Small_Big_2>();
}

Sulo_Game_Arrange_Small_Big_2::Sulo_Game_Arrange_Small_Big_2() : ArrangeNumbersGame(kGameId, profile()) {}
