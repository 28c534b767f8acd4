#pragma once
#include "shell/GameOverlay.h"

// The numbers set's game overlay, over the games of both title menus.
class Sulo_Game : public GameOverlay {
public:
    static const GameOverlayProfile& profile();
    static Sulo_Game* create();

    Sulo_Game();
};
