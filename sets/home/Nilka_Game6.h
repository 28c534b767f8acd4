#pragma once
#include "shell/DragGame.h"

// Sort shirts, shorts and flip-flops into the basket of their colour: all nine objects, or for the
// younger children the five that land on the middle points.
class Nilka_Game6 : public DragGame {
public:
    static Nilka_Game6* create() { return engine::makeAutoreleased<Nilka_Game6>(); }
    Nilka_Game6();

    void onEnter() override;
};
