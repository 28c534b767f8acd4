/*
 * Sets up PatternGame for shape cards through one shared profile, adding only the function that
 * names a shape from its card's tag.
 */
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Shapes.h"

#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

void sayShape(int tag) {
    NumbersWords::say(Sulo_Utilities::append("shape", tag, ".mp3"), Sulo_Utilities::append("st", tag, ".mp3"));
}

}  // namespace

const PatternProfile& Sulo_Game_Make_Pattern_Shapes::pattern() {
    // Shapes 1 to 6 by their sound numbers.
    static const PatternProfile profile{
        kGameId, 4, {1, 6}, std::nullopt, "cardsh", {3, 5, 6, 8, 9, 10}, {-160, 175}, {-360, 88}, &sayShape, true};
    return profile;
}

engine::Scene* Sulo_Game_Make_Pattern_Shapes::scene() { return sceneOf<Sulo_Game_Make_Pattern_Shapes, Sulo_Game>(); }

Sulo_Game_Make_Pattern_Shapes* Sulo_Game_Make_Pattern_Shapes::create() {
    return engine::makeAutoreleased<Sulo_Game_Make_Pattern_Shapes>();
}

Sulo_Game_Make_Pattern_Shapes::Sulo_Game_Make_Pattern_Shapes() : PatternGame(pattern()) {}
