#pragma once
#include "sets/cooking/Orvi_CardGame.h"

// Cooking game 16: pair the fruit pops, eight cards face up; a wrong pair stays face up.
class Orvi_Game16 : public Orvi_CardGame {
public:
    static Orvi_Game16* create();
    Orvi_Game16();
};
