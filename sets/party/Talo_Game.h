#pragma once
#include "shell/GameOverlay.h"

// The party set's game overlay.
class Talo_Game : public GameOverlay {
public:
    static const GameOverlayProfile& profile();
    static Talo_Game* create();
    // The song games' celebration.
    using GameOverlay::jump;

    Talo_Game();
};
