#pragma once
#include "sets/home/Nilka_CardGame.h"

// Home game 2: match each shirt with the shorts of its colour, every card face up from the start.
class Nilka_Game2 : public Nilka_CardGame {
public:
    static Nilka_Game2* create();
    Nilka_Game2();
};
