#pragma once
#include "sets/colouring/Dravo_SizeGame.h"

// Paint the smallest of one animal at three sizes.
class Dravo_Game9 : public Dravo_SizeGame {
public:
    static Dravo_Game9* create();
    Dravo_Game9();
};
