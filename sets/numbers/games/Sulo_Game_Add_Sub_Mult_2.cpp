/*
 * Sets up a three-row subtraction game purely through data: create() constructs the object, whose
 * constructor hands the base class its game id and this profile, and the base does the rest.
 */
#include "sets/numbers/games/Sulo_Game_Add_Sub_Mult_2.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const SumCardsProfile& profile() {
    static const SumCardsProfile p{
        SumCardsGame::threeRows(), "minus.png",  &SumRowDraw::subtraction, "Can you substract these numbers together?",
        "substract_these_numbers", "game17.mp3", "substract_numbers.mp3"};
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Add_Sub_Mult_2::scene() { return sceneOf<Sulo_Game_Add_Sub_Mult_2, Sulo_Game>(); }

Sulo_Game_Add_Sub_Mult_2* Sulo_Game_Add_Sub_Mult_2::create() {
    return engine::makeAutoreleased<Sulo_Game_Add_Sub_Mult_2>();
}

Sulo_Game_Add_Sub_Mult_2::Sulo_Game_Add_Sub_Mult_2() : SumCardsGame(kGameId, profile()) {}
