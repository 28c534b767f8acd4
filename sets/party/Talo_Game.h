#pragma once
#include "shell/GameOverlay.h"
#include "shell/OverlayGame.h"

namespace engine {
class Scene;
}

// The party set's game overlay.
class Talo_Game : public GameOverlay {
public:
    static const GameOverlayProfile& profile();
    static Talo_Game* create();
    // The scene of a party game: the game and a new overlay.
    template <class Game>
    static engine::Scene* sceneOf() {
        return OverlayGame::sceneWith(Game::create(), create());
    }

    using GameOverlay::jump;

    Talo_Game();
};
