#pragma once
#include "sets/numbers/PatternGame.h"

namespace engine {
class Scene;
}

// Numbers game 33: a 4 by 4 pattern of five number cards, 1 to 10 at Normal and 11 to 30 at
// Advanced, each number said as its card is dropped.
class Sulo_Game_Make_Pattern : public PatternGame {
public:
    static constexpr int kGameId = 33;

    static engine::Scene* scene();
    static Sulo_Game_Make_Pattern* create();
    static const PatternProfile& pattern();

    Sulo_Game_Make_Pattern();
};
