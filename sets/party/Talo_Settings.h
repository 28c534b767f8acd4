#pragma once
#include "shell/PartyStyleSettings.h"

namespace engine {
class Scene;
}

// The party set's settings: eighteen tiles that switch the party games on or off for the play
// chain. The back button returns to the party title menu.
class Talo_Settings : public PartyStyleSettings {
public:
    static engine::Scene* scene();
    static Talo_Settings* create();
    static const GameSwitches& switches();
    // More than one of the eighteen party games is on.
    static bool canShutDown();

protected:
    void decorate() override;

private:
    static const PartyStyleSet& party();
};
