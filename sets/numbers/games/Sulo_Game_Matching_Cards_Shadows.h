#pragma once
#include "sets/numbers/NumbersPairGame.h"

namespace engine {
class Scene;
}

// Numbers game 19: eight of the nine shapes on the left, their silhouettes on the right. A chosen
// card names its shape in English only; outside English the overlay reacts at once.
class Sulo_Game_Matching_Cards_Shadows : public NumbersPairGame {
public:
    static constexpr int kGameId = 19;
    static constexpr float kOtherLanguagesReaction = 0.01f;

    static engine::Scene* scene();
    static Sulo_Game_Matching_Cards_Shadows* create();

    Sulo_Game_Matching_Cards_Shadows();
};
