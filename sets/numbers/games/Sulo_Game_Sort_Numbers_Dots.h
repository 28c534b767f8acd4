#pragma once
#include "sets/numbers/SortNumbersGame.h"

namespace engine {
class Scene;
}

// Numbers game 10: nine pictures of three numbers from 1 to 4 to sort into boxes showing their dots.
class Sulo_Game_Sort_Numbers_Dots : public SortNumbersGame {
public:
    static constexpr int kGameId = 10;

    static engine::Scene* scene();
    static Sulo_Game_Sort_Numbers_Dots* create();

    Sulo_Game_Sort_Numbers_Dots();
};
