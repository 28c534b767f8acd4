#pragma once
#include "shell/HomeStyleSettings.h"

namespace engine {
class Scene;
}

// The cooking set's settings: eighteen tiles that switch the cooking games on or off for the
// play chain. The back button and the back key return to the cooking title menu.
class Orvi_Settings : public HomeStyleSettings {
public:
    static engine::Scene* scene();
    static Orvi_Settings* create();
    static const GameSwitches& switches();
    // More than one of the eighteen cooking games is on.
    static bool canShutDown();
    // Tells that the last cooking game that is on cannot be switched off.
    static void showMessage();

protected:
    void decorate() override;

private:
    static const HomeStyleSet& cooking();
};
