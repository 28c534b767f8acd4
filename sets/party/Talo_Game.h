#pragma once
#include "shell/GameOverlay.h"

// The party set's game overlay.
class Talo_Game : public GameOverlay {
public:
    static const GameOverlayProfile& profile();
    static Talo_Game* create();

    Talo_Game();
};
