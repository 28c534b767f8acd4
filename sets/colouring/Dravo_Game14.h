#pragma once
#include "sets/colouring/Dravo_SequenceGame.h"

// Paint the shape that comes next: three shapes shown first, second, third, first, second on the
// board, and the three below; the third is next.
class Dravo_Game14 : public Dravo_SequenceGame {
public:
    static Dravo_Game14* create();
    Dravo_Game14();

protected:
    void addItems() override;
};
