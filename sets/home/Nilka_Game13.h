#pragma once
#include "sets/home/Nilka_BoardGame.h"

// Home game 13: robots built from their parts, three of them, or for the younger age group one
// robot drawn at random while the parts of the other two lie in the tray with no place. Once its
// last part is placed the game takes no touch.
class Nilka_Game13 : public Nilka_BoardGame {
public:
    static Nilka_Game13* create();
    Nilka_Game13();

protected:
    void setUp() override;
};
