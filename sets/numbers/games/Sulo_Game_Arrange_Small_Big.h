#pragma once
#include "sets/numbers/ArrangeNumbersGame.h"

namespace engine {
class Scene;
}

// Numbers game 11: the three even numbers after an even start card, from least to greatest.
class Sulo_Game_Arrange_Small_Big : public ArrangeNumbersGame {
public:
    static constexpr int kGameId = 11;

    static engine::Scene* scene();
    static Sulo_Game_Arrange_Small_Big* create();

    Sulo_Game_Arrange_Small_Big();
};
