#pragma once
#include "sets/home/Nilka_CardGame.h"

// Home game 10: find the matching letters, a memory game whose cards say their letter as they turn.
class Nilka_Game10 : public Nilka_CardGame {
public:
    static Nilka_Game10* create();
    Nilka_Game10();
};
