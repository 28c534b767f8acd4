#pragma once
#include "shell/PartyStyleSettings.h"

namespace engine {
class Scene;
}

// The second numbers menu's settings: sixteen tiles that switch games 19 to 34 on or off for
// that menu's play chain, the two children in the grid's gap. The back button returns to the
// second numbers title menu.
class Sulo_Settings2 : public PartyStyleSettings {
public:
    static engine::Scene* scene();
    static Sulo_Settings2* create();
    static const GameSwitches& switches();
    // More than one of games 19 to 34 is on.
    static bool canShutDown();

protected:
    void decorate() override;

private:
    static const PartyStyleSet& numbers();
};
