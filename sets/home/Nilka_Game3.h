#pragma once
#include "shell/DragGame.h"

// Hang each shirt on the hanger of its colour: three shirts for the younger children, six for the
// older; the shirts stand in a row in the order their colours were drawn, the hangers at random above.
class Nilka_Game3 : public DragGame {
public:
    static Nilka_Game3* create() { return engine::makeAutoreleased<Nilka_Game3>(); }
    Nilka_Game3();

    void onEnter() override;
};
