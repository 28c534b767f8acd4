#pragma once
#include "sets/numbers/NumbersAnswers.h"

class OverlayGame;

// The numbers tap games where the child finds every right answer among wrong ones. The buttons
// and the count of finds against the number needed are the numbers answer buttons'; here each
// find stops taking taps and spins away (a turn by −360 degrees while it shrinks to nothing),
// and the find that brings the last one in wins the game on the overlay (preFinalAnswer) before
// the game's own right step runs. Wrong taps are the game's alone; the button stays.
class FindEveryAnswer : public NumbersAnswers {
public:
    static constexpr float kSpinSeconds = 0.45f;
    static constexpr float kTurn = -360;

    // game: the layer the buttons' menus go on, whose overlay the last find calls.
    FindEveryAnswer(OverlayGame* game, int needed, WrongStep wrong, RightStep right);

private:
    static void spinAway(engine::MenuItem* found);
};
