#pragma once
#include "sets/numbers/SumCardsGame.h"

namespace engine {
class Scene;
}

// Numbers game 18: three differences with three different results, and four cards to drag into their slots.
class Sulo_Game_Add_Sub_Mult_2 : public SumCardsGame {
public:
    static constexpr int kGameId = 18;

    static engine::Scene* scene();
    static Sulo_Game_Add_Sub_Mult_2* create();

    Sulo_Game_Add_Sub_Mult_2();
};
