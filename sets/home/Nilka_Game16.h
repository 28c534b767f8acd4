#pragma once
#include "sets/home/Nilka_BoardGame.h"

// Home game 16: a train built from its parts; for the younger age group four parts are in place
// from the start. A part takes a finger a little outside its picture.
class Nilka_Game16 : public Nilka_BoardGame {
public:
    static Nilka_Game16* create();
    Nilka_Game16();

protected:
    void setUp() override;
};
