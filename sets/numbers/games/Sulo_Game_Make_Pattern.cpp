/*
 * Supplies the number cards' settings to PatternGame, which does the rest.
 */
#include "sets/numbers/games/Sulo_Game_Make_Pattern.h"

#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"

// Static, so that it can be called for the base constructor's argument, before this object's own
// part exists. The profile is built once and shared.
const PatternProfile& Sulo_Game_Make_Pattern::pattern() {
    static const PatternProfile profile{
        kGameId, 4, {1, 10}, PatternProfile::Range{11, 30}, "sq", {}, {-160, 175}, {-360, 88},
        &NumbersWords::sayNumber, false};
    return profile;
}

engine::Scene* Sulo_Game_Make_Pattern::scene() { return sceneOf<Sulo_Game_Make_Pattern, Sulo_Game>(); }

Sulo_Game_Make_Pattern* Sulo_Game_Make_Pattern::create() { return engine::makeAutoreleased<Sulo_Game_Make_Pattern>(); }

Sulo_Game_Make_Pattern::Sulo_Game_Make_Pattern() : PatternGame(pattern()) {}
