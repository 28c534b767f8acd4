/*
 * Sets up an ordering game for even numbers; the question and sounds come from here, the play from
 * ArrangeNumbersGame.
 */
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const ArrangeNumbersProfile& profile() {
    // The first argument, 2, is what goes with even numbers; the game for odd ones passes 1 to the
    // same helper.
    static const ArrangeNumbersProfile p =
        ArrangeNumbersProfile::threeInARow(2, "an4.png", "Arrange these even numbers from least to greatest.",
                                           "arrange_even_numbers", "game11.mp3", "arrange_even.mp3");
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Arrange_Small_Big::scene() { return sceneOf<Sulo_Game_Arrange_Small_Big, Sulo_Game>(); }

Sulo_Game_Arrange_Small_Big* Sulo_Game_Arrange_Small_Big::create() {
    return engine::makeAutoreleased<Sulo_Game_Arrange_Small_Big>();
}

Sulo_Game_Arrange_Small_Big::Sulo_Game_Arrange_Small_Big() : ArrangeNumbersGame(kGameId, profile()) {}
