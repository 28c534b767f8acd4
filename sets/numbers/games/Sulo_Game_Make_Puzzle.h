#pragma once
#include <vector>

#include "sets/numbers/ModelAndFrames.h"

namespace engine {
class Scene;
}

// Numbers game 29: a model caterpillar of seven numbered parts and a head above, the same
// caterpillar as seven empty frames waving up and down below it, and the seven parts in a row at
// the bottom. Each part goes into the frame of its number; the seventh ends the game.
class Sulo_Game_Make_Puzzle : public ModelAndFrames {
public:
    static constexpr int kGameId = 29;
    static constexpr int kParts = 7;
    static constexpr float kModelAbove = 180;
    static constexpr float kFrameStep = 86;
    static constexpr float kWave = 40;
    static constexpr float kPartStep = 96;
    static constexpr float kPartsHeight = 78;
    static constexpr float kLiftScale = 1.15f;
    static constexpr float kReaction = 0.01f;

    static engine::Scene* scene();
    static Sulo_Game_Make_Puzzle* create();
    static const ModelAndFramesProfile& profile();

    void onEnter() override;
    void startGameSound(float dt) override;

    // The seven numbers as drawn; the loose parts show them in this order.
    const std::vector<int>& getNumbers() const { return numbers_; }

    Sulo_Game_Make_Puzzle();

private:
    std::vector<int> numbers_;
};
