#pragma once
#include "shell/DragGame.h"

// Put the dirty clothes, and only those, into the laundry basket: six or twelve clothes, the first
// always dirty and the last always clean; the last dirty one wins, and a clean one always comes back.
class Nilka_Game4 : public DragGame {
public:
    static Nilka_Game4* create() { return engine::makeAutoreleased<Nilka_Game4>(); }
    Nilka_Game4();

    void onEnter() override;
};
