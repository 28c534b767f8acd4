#pragma once
#include "sets/numbers/PatternGame.h"

namespace engine {
class Scene;
}

// Numbers game 30: a 3 by 3 pattern of five of the seven fruit cards, each fruit named as its
// card is dropped, in English only.
class Sulo_Game_Make_Pattern_Fruit : public PatternGame {
public:
    static constexpr int kGameId = 30;

    static engine::Scene* scene();
    static Sulo_Game_Make_Pattern_Fruit* create();
    static const PatternProfile& pattern();

    Sulo_Game_Make_Pattern_Fruit();
};
