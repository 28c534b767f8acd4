#pragma once
#include "sets/numbers/ArrangeNumbersGame.h"

namespace engine {
class Scene;
}

// Numbers game 2: eight numbers to put in order after the start card, 1 at Normal, 11 or 21 at Advanced.
class Sulo_Game_Arrange_Numbers : public ArrangeNumbersGame {
public:
    static constexpr int kGameId = 2;

    static engine::Scene* scene();
    static Sulo_Game_Arrange_Numbers* create();

    Sulo_Game_Arrange_Numbers();
};
