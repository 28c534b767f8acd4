#pragma once
#include "sets/colouring/Dravo_NamedRowGame.h"

// Paint the named letter: four letters in alphabetical order, Z followed by A.
class Dravo_Game1 : public Dravo_NamedRowGame {
public:
    static Dravo_Game1* create();
    Dravo_Game1();
};
