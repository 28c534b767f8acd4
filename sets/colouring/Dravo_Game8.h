#pragma once
#include "sets/colouring/Dravo_SizeGame.h"

// Paint the biggest of one animal at three sizes.
class Dravo_Game8 : public Dravo_SizeGame {
public:
    static Dravo_Game8* create();
    Dravo_Game8();
};
