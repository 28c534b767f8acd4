#pragma once
#include "sets/home/Nilka_BoardGame.h"

// Home game 12: the colour pattern on the left grid is copied tile by tile onto the empty grid on
// the right; four tiles of consecutive colours for the younger age group, all nine otherwise.
class Nilka_Game12 : public Nilka_BoardGame {
public:
    static Nilka_Game12* create();
    Nilka_Game12();

protected:
    void setUp() override;
};
