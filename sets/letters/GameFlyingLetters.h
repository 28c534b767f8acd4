#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersGameFrame.h"

namespace engine {
class Scene;
}
class MenuItemSpriteScale;

// The catching game: one target letter is named, every 4 s three winged letter bubbles fly
// across the window, one of them always the target, and five catches of the target win.
class GameFlyingLetters : public LettersGameFrame {
public:
    static constexpr int kLetters = LetterCards::kLetters;
    static constexpr int kBubblesPerWave = 3;
    static constexpr int kNeeded = 5;
    static constexpr float kWaveSeconds = 4;
    static constexpr float kFlightSeconds = 5.5f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kEnglishNameDelay = 1.85f;
    static constexpr float kNextGameDelay = 5;
    static constexpr int kBubbleZ = 255;

    static engine::Scene* scene();
    static GameFlyingLetters* create();

    void onEnter() override;
    void onExit() override;

    void startGameSound(float dt) override;
    void finishGameSound(float dt);
    void finishGameSound2(float dt);
    void spawnLetter(float dt);
    void tappedLetter(engine::Ref* sender);
    void removeMenuItem(engine::Node* bubble);
    void gameDone(float dt);

    int getTarget() const { return target_; }
    int getCaught() const { return caught_; }
    // The bubbles still in play, in the order they were launched.
    std::vector<MenuItemSpriteScale*> getBubbles() const;

    GameFlyingLetters();

private:
    struct Flight {
        engine::Vec2 from[kBubblesPerWave];
        engine::Vec2 to[kBubblesPerWave];
        float height;
    };
    Flight flightPattern(unsigned pattern) const;
    // The wave's letters: the target at a random place, two other letters beside it.
    std::vector<int> waveLetters() const;
    MenuItemSpriteScale* makeBubble(int letter);
    void shrinkAway(MenuItemSpriteScale* bubble);
    bool inPlay(const MenuItemSpriteScale* bubble) const;
    void dropFromPlay(const engine::Node* bubble);
    std::string letterText(int letter) const;

    int target_ = 1;
    int caught_ = 0;
    bool caps_ = true;
    std::vector<engine::RefPtr<MenuItemSpriteScale>> bubbles_;
};
