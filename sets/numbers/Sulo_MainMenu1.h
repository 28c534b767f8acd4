#pragma once
#include "shell/KidsTitleMenu.h"

// The title menu of numbers games 1 to 18 and its play chain. No button leads to the hub.
class Sulo_MainMenu1 : public KidsTitleMenu {
public:
    static engine::Scene* scene();

    // One step of the chain: the next game of the menu or, after every third finished numbers
    // game, the reward.
    static void gameRandom();
    // Leaves a game of the menu for this menu.
    static void gameBack();

    // Set while the menu is built or on show: the first game after Play comes in plainly.
    static bool fromMenu;

    Sulo_MainMenu1();
};
