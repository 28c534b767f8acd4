#pragma once
#include "sets/home/Nilka_BoardGame.h"

// Home game 11: the shapes fit into their outlines on the shape board; the younger age group
// has a smaller board of six shapes.
class Nilka_Game11 : public Nilka_BoardGame {
public:
    static Nilka_Game11* create();
    Nilka_Game11();

protected:
    void setUp() override;
};
