#pragma once
#include "sets/home/Nilka_BoardGame.h"

// Home game 15: the eight bars of a xylophone laid on its frame; for the younger age group four
// bars are on it from the start. A finger on a bar, placed or not, plays its note.
class Nilka_Game15 : public Nilka_BoardGame {
public:
    static Nilka_Game15* create();
    Nilka_Game15();

protected:
    void setUp() override;
    void passing(DragPiece* piece, const engine::Vec2& p) override;
};
