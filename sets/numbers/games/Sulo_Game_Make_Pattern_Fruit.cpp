/*
 * Sets up PatternGame for fruit cards through one shared profile, adding only the function that
 * names a fruit.
 */
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Fruit.h"

#include "engine/AudioEngine.h"
#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

// The fruit names are recorded in English only.
void sayFruit(int fruit) {
    // In other languages this does nothing, so no fruit is named.
    if (Sulo_Utilities::isEng())
        engine::AudioEngine::shared().playEffect(Sulo_Utilities::append("cardf", fruit, ".mp3"));
}

}  // namespace

const PatternProfile& Sulo_Game_Make_Pattern_Fruit::pattern() {
    // nullopt stands where the number pattern gives its Advanced range: the fruit have only 1 to
    // 7.
    static const PatternProfile profile{
        kGameId, 3, {1, 7}, std::nullopt, "cardf", {}, {-105, 155}, {-280, 75}, &sayFruit, false};
    return profile;
}

engine::Scene* Sulo_Game_Make_Pattern_Fruit::scene() { return sceneOf<Sulo_Game_Make_Pattern_Fruit, Sulo_Game>(); }

Sulo_Game_Make_Pattern_Fruit* Sulo_Game_Make_Pattern_Fruit::create() {
    return engine::makeAutoreleased<Sulo_Game_Make_Pattern_Fruit>();
}

Sulo_Game_Make_Pattern_Fruit::Sulo_Game_Make_Pattern_Fruit() : PatternGame(pattern()) {}
