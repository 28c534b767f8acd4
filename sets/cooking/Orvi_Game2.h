#pragma once
#include "sets/cooking/Orvi_CardGame.h"

// Cooking game 2: find the matching fruits, a memory game of twelve cards face down; a card says
// its fruit when turned, and a wrong pair turns face down again.
class Orvi_Game2 : public Orvi_CardGame {
public:
    static Orvi_Game2* create();
    Orvi_Game2();
};
