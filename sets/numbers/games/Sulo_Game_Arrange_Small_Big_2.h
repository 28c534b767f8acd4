#pragma once
#include "sets/numbers/ArrangeNumbersGame.h"

namespace engine {
class Scene;
}

// Numbers game 12: the three odd numbers after an odd start card, from least to greatest.
class Sulo_Game_Arrange_Small_Big_2 : public ArrangeNumbersGame {
public:
    static constexpr int kGameId = 12;

    static engine::Scene* scene();
    static Sulo_Game_Arrange_Small_Big_2* create();

    Sulo_Game_Arrange_Small_Big_2();
};
