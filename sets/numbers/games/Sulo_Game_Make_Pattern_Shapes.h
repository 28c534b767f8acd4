#pragma once
#include "sets/numbers/PatternGame.h"

namespace engine {
class Scene;
}

// Numbers game 34: a 4 by 4 pattern of five of the six shape cards. A card is tagged with its
// shape's sound number, which names it as it is dropped.
class Sulo_Game_Make_Pattern_Shapes : public PatternGame {
public:
    static constexpr int kGameId = 34;

    static engine::Scene* scene();
    static Sulo_Game_Make_Pattern_Shapes* create();
    static const PatternProfile& pattern();

    Sulo_Game_Make_Pattern_Shapes();
};
