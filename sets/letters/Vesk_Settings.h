#pragma once
#include "shell/SettingsGrid.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// The letters set's settings: fourteen tiles that switch the letters games on or off for the
// play chain, capitals on the left, small letters on the right, the two pairing games between.
// The back button and the back key both return to the letters title menu.
class Vesk_Settings : public SettingsGrid {
public:
    static engine::Scene* scene();
    static Vesk_Settings* create();
    // More than one of the fourteen letters games is on.
    static bool canShutDown();
    static const GameSwitches& switches();


protected:
    void decorate() override;

private:
    static SettingsGridProfile makeProfile();
};
