#pragma once
#include <string>
#include <vector>

#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersGameFrame.h"
#include "shell/FlyingWaves.h"

namespace engine {
class Scene;
}
class MenuItemSpriteScale;

// The catching game: one target letter is named, every 4 s three winged letter bubbles fly
// across the window, one of them always the target, and five catches of the target win.
class GameFlyingLetters : public LettersGameFrame {
public:
    static constexpr int kLetters = LetterCards::kLetters;
    static constexpr int kNeeded = 5;
    static constexpr float kWaveSeconds = FlyingWaves::kWaveSeconds;
    static constexpr float kFlightSeconds = FlyingWaves::kFlightSeconds;
    static constexpr float kShrinkSeconds = FlyingWaves::kShrinkSeconds;
    static constexpr float kEnglishNameDelay = 1.85f;
    static constexpr float kNextGameDelay = 5;
    static constexpr int kBubbleZ = FlyingWaves::kItemZ;

    static engine::Scene* scene();
    static GameFlyingLetters* create();

    void onEnter() override;
    void onExit() override;

    void startGameSound(float dt) override;
    void finishGameSound(float dt);
    void finishGameSound2(float dt);
    void tappedLetter(engine::Ref* sender);
    void gameDone(float dt);

    int getTarget() const { return target_; }
    int getCaught() const { return caught_; }
    // The bubbles still in play, in the order they were launched.
    std::vector<MenuItemSpriteScale*> getBubbles() const { return waves_.items(); }

    GameFlyingLetters();

private:
    MenuItemSpriteScale* makeBubble(int letter);
    std::string letterText(int letter) const;

    int target_ = 1;
    int caught_ = 0;
    bool caps_ = true;
    FlyingWaves waves_;
};
