#pragma once
#include "shell/LinePairsGame.h"

// Colouring game 3: connect the baby animals to their parents with lines in the crayon's colour.
class Dravo_Game3 : public LinePairsGame {
public:
    static Dravo_Game3* create();
    Dravo_Game3();
};
