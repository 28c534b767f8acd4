#pragma once
#include "shell/DialGame.h"

namespace engine {
class Label;
}  // namespace engine

// Cooking game 14: set the timer on the number shown above it (2 to 8). The arm spins twice as
// the game opens; a finger anywhere stops the spin and points the arm at itself, and the arm
// snaps to the nearest of the eight marks when the finger lifts.
class Orvi_Game14 : public DialGame {
public:
    static constexpr int kDraws = 7;

    static Orvi_Game14* create();
    Orvi_Game14();

    void onEnter() override;

    engine::Sprite* getArm() const { return getHand(); }
    engine::Label* getNumberLabel() const { return label_; }
    // The number asked, less one: 1 to 7.
    int getNumberIndex() const { return number_; }

protected:
    void rightSetting() override;

private:
    engine::Label* label_ = nullptr;
    int number_ = 0;
};
