/*
 * Runs the shared sorting game on numbers up to 9 with numbered boxes; the profile is built on
 * first use and then shared by later games.
 */
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Num.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const SortNumbersProfile& profile() {
    static const SortNumbersProfile p{9, "box"};
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Sort_Numbers_Num::scene() { return sceneOf<Sulo_Game_Sort_Numbers_Num, Sulo_Game>(); }

Sulo_Game_Sort_Numbers_Num* Sulo_Game_Sort_Numbers_Num::create() {
    return engine::makeAutoreleased<Sulo_Game_Sort_Numbers_Num>();
}

Sulo_Game_Sort_Numbers_Num::Sulo_Game_Sort_Numbers_Num() : SortNumbersGame(kGameId, profile()) {}
