#pragma once
#include "sets/numbers/SumCardsGame.h"

namespace engine {
class Scene;
}

// Numbers game 16: three sums with three different results, and four cards to drag into their slots.
class Sulo_Game_Add_Sub_Mult : public SumCardsGame {
public:
    static constexpr int kGameId = 16;

    static engine::Scene* scene();
    static Sulo_Game_Add_Sub_Mult* create();

    Sulo_Game_Add_Sub_Mult();
};
