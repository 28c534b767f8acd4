#pragma once
#include "shell/LinePairsGame.h"

// Colouring game 18: connect the capital letters to the small ones; a pair made pulses and says
// its letter.
class Dravo_Game18 : public LinePairsGame {
public:
    static Dravo_Game18* create();
    Dravo_Game18();
};
