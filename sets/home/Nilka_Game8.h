#pragma once
#include "shell/DragGame.h"

// Match each of four number pieces to the board whose picture shows its number, beside that
// picture: the numbers 1 to 4 for the younger children, four different numbers of 1 to 9 for the older.
class Nilka_Game8 : public DragGame {
public:
    static Nilka_Game8* create() { return engine::makeAutoreleased<Nilka_Game8>(); }
    Nilka_Game8();

    void onEnter() override;
};
