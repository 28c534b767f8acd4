#pragma once
#include "sets/numbers/SumCardsGame.h"

namespace engine {
class Scene;
}

// Numbers game 17: one difference of two numbers up to 8, and the child drags its result into the slot.
class Sulo_Game_Add_Sub_2 : public SumCardsGame {
public:
    static constexpr int kGameId = 17;

    static engine::Scene* scene();
    static Sulo_Game_Add_Sub_2* create();

    Sulo_Game_Add_Sub_2();
};
