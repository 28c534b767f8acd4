#pragma once
#include "sets/colouring/Dravo_NamedRowGame.h"

// Paint the named number: four digits in order, 9 followed by 0.
class Dravo_Game2 : public Dravo_NamedRowGame {
public:
    static Dravo_Game2* create();
    Dravo_Game2();
};
