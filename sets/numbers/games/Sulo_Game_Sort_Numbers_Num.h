#pragma once
#include "sets/numbers/SortNumbersGame.h"

namespace engine {
class Scene;
}

// Numbers game 9: nine pictures of three numbers from 1 to 9 to sort into boxes showing the numbers.
class Sulo_Game_Sort_Numbers_Num : public SortNumbersGame {
public:
    static constexpr int kGameId = 9;

    static engine::Scene* scene();
    static Sulo_Game_Sort_Numbers_Num* create();

    Sulo_Game_Sort_Numbers_Num();
};
