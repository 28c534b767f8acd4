#pragma once
#include "shell/GameOverlay.h"
#include "shell/OverlayGame.h"

namespace engine {
class Scene;
}

// The numbers set's game overlay, over the games of both title menus.
class Sulo_Game : public GameOverlay {
public:
    static const GameOverlayProfile& profile();
    static Sulo_Game* create();
    // The scene of a numbers game: the game and a new overlay.
    template <class Game>
    static engine::Scene* sceneOf() {
        return OverlayGame::sceneWith(Game::create(), create());
    }

    Sulo_Game();
};
