#pragma once
#include "sets/colouring/Dravo_NamedRowGame.h"

// Paint the named shape: four of the eleven shapes in their order, the last followed by the first.
class Dravo_Game7 : public Dravo_NamedRowGame {
public:
    static Dravo_Game7* create();
    Dravo_Game7();
};
