#pragma once
#include "sets/home/Nilka_CardGame.h"

// Home game 1: pair the flip-flops, every card face up from the start.
class Nilka_Game1 : public Nilka_CardGame {
public:
    static Nilka_Game1* create();
    Nilka_Game1();
};
