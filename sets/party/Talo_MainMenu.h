#pragma once
#include "shell/KidsTitleMenu.h"
#include "shell/PlayChain.h"

// The party set's title menu and its play chain over the eighteen party games. Its More Games
// button stands at its rest from the start; no button leads to the hub.
class Talo_MainMenu : public KidsTitleMenu {
public:
    static engine::Scene* scene();
    static KidsTitleMenuProfile makeProfile();

    // One step of the chain: the next party game or, after every third finished game, the reward.
    static void gameRandom();
    // Leaves a party game for this menu.
    static void gameBack();
    static const PlayChain& playChain();

    // Set while the menu is built or on show: the first game after Play comes in plainly.
    static bool fromMenu;

    Talo_MainMenu();
};
