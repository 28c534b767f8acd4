#pragma once
#include "shell/HomeStyleSettings.h"

namespace engine {
class Scene;
}

// The colouring set's settings: eighteen tiles that switch the colouring games on or off for
// the play chain. The back button and the back key return to the colouring title menu.
class Dravo_Settings : public HomeStyleSettings {
public:
    static engine::Scene* scene();
    static Dravo_Settings* create();
    static const GameSwitches& switches();
    // More than one of the eighteen colouring games is on.
    static bool canShutDown();
    // Tells that the last colouring game that is on cannot be switched off.
    static void showMessage();

protected:
    void decorate() override;

private:
    static const HomeStyleSet& colouring();
};
