#pragma once
#include "sets/numbers/NumbersPairGame.h"

namespace engine {
class Scene;
}

// Numbers game 14: eight number cards ("sq" pictures) on the left, the same eight numbers as
// "n" pictures on the right; a chosen card says its number.
class Sulo_Game_Matching_Cards : public NumbersPairGame {
public:
    static constexpr int kGameId = 14;

    static engine::Scene* scene();
    static Sulo_Game_Matching_Cards* create();

    Sulo_Game_Matching_Cards();
};
