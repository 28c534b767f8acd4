/*
 * Runs the shared sorting game on numbers up to 4 with dotted boxes; the static profile outlives
 * the game, so the reference passed to the base stays valid.
 */
#include "sets/numbers/games/Sulo_Game_Sort_Numbers_Dots.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const SortNumbersProfile& profile() {
    static const SortNumbersProfile p{4, "boxn"};
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Sort_Numbers_Dots::scene() { return sceneOf<Sulo_Game_Sort_Numbers_Dots, Sulo_Game>(); }

Sulo_Game_Sort_Numbers_Dots* Sulo_Game_Sort_Numbers_Dots::create() {
    return engine::makeAutoreleased<Sulo_Game_Sort_Numbers_Dots>();
}

Sulo_Game_Sort_Numbers_Dots::Sulo_Game_Sort_Numbers_Dots() : SortNumbersGame(kGameId, profile()) {}
