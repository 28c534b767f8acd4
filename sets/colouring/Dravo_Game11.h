#pragma once
#include "sets/colouring/Dravo_SequenceGame.h"

// Paint the number that comes next: three numbers counting up by one on the board, and three
// numbers from 3 to 8 below, one of them the next.
class Dravo_Game11 : public Dravo_SequenceGame {
public:
    static Dravo_Game11* create();
    Dravo_Game11();

protected:
    void addItems() override;
};
