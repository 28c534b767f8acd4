#pragma once
#include "shell/LinePairsGame.h"

// Cooking game 8: draw a line from each fruit to its juice; the pairs made pulse.
class Orvi_Game8 : public LinePairsGame {
public:
    static Orvi_Game8* create();
    Orvi_Game8();
};
