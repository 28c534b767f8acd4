#pragma once
#include "sets/catquiz/Pemb_EggQuestion.h"

// Question type 1: a column of eggs; touch the top, middle or bottom one. The egg under the
// finger is drawn above the others.
class Pemb_Question1 : public Pemb_EggQuestion {
public:
    static constexpr int kRestingZ = 9;
    static constexpr int kMovingZ = 10;

    static Pemb_Question1* create();

    // Each frame: the menu of an egg that is pressed or still changing size stands above the rest.
    void updateEggs(float dt);

    void onEnter() override;

    Pemb_Question1();
};
