#pragma once
#include "sets/numbers/SumCardsGame.h"

namespace engine {
class Scene;
}

// Numbers game 15: one sum of two numbers up to 9, and the child drags its result into the slot.
class Sulo_Game_Add_Sub : public SumCardsGame {
public:
    static constexpr int kGameId = 15;

    static engine::Scene* scene();
    static Sulo_Game_Add_Sub* create();

    Sulo_Game_Add_Sub();
};
