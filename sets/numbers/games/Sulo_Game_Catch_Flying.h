#pragma once
#include <vector>

#include "shell/FlyingWaves.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine
class MenuItemSpriteScale;

// Numbers game 3: winged numbers fly across the screen three at a time, every 4 s, and the child
// touches every flying copy of the asked number. Six catches win. The number is 1 to 9 at
// Normal, 11 to 19 or 21 to 29 at Advanced, where the others run from 1 to 30.
class Sulo_Game_Catch_Flying : public OverlayGame {
public:
    static constexpr int kGameId = 3;
    static constexpr int kNeeded = 6;
    static constexpr int kNormalHighest = 9;
    static constexpr int kAdvancedHighest = 30;
    static constexpr float kEnglishNumberDelay = 1.5f;

    static engine::Scene* scene();
    static Sulo_Game_Catch_Flying* create();

    void onEnter() override;
    void onExit() override;
    void startGameSound(float dt) override;
    // The asked number, the second part of the question.
    void finishGameSound(float dt);
    void tappedNumber(engine::Ref* sender);

    // Every touch that reaches the game is its own; only the flying numbers' taps count.
    bool touchBegan(engine::Touch* touch) override;

    int getTarget() const { return target_; }
    int getCaught() const { return caught_; }
    // The numbers still in play, in the order they were launched.
    std::vector<MenuItemSpriteScale*> getFlying() const { return waves_.items(); }

    Sulo_Game_Catch_Flying();

private:
    MenuItemSpriteScale* makeNumber(int n);

    int target_ = 1;
    int caught_ = 0;
    FlyingWaves waves_;
    SpokenQuestion question_;
};
