#pragma once
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine
class MenuItemSpriteScale;

// Numbers game 25: two weighing scales, each with an animal and its weight on a sign, and the
// child taps the heavier animal, or in the next play the lighter one. The weights are 1 to 10
// at Normal and 11 to 30 at Advanced; the heavier animal is drawn bigger. One right tap wins.
class Sulo_Game_Which_Heavier : public OverlayGame {
public:
    static constexpr int kGameId = 25;
    static constexpr const char* kKindKey = "is_heaviest";
    static constexpr int kAnimals = 4;
    static constexpr float kScaleFromMiddle = 250;
    static constexpr float kScalesBelowMiddle = 30;
    static constexpr float kHeavierScale = 0.9f;
    static constexpr float kLighterScale = 0.5f;

    static engine::Scene* scene();
    static Sulo_Game_Which_Heavier* create();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool asksHeavier() const { return heavier_; }
    // The left scale first; each is tagged with its weight.
    const NumbersAnswers& getScales() const { return scales_; }

    Sulo_Game_Which_Heavier();

private:
    MenuItemSpriteScale* addScale(int weight, int animal, bool heavier, bool onTheRight);
    void rightAnswer(engine::MenuItem* scale);
    void wrongAnswer(engine::MenuItem* scale);

    bool heavier_;
    NumbersAnswers scales_;
};
