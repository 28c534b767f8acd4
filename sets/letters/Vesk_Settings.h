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

    void ac1(engine::Ref*) { toggle(1); }
    void ac2(engine::Ref*) { toggle(2); }
    void ac3(engine::Ref*) { toggle(3); }
    void ac4(engine::Ref*) { toggle(4); }
    void ac5(engine::Ref*) { toggle(5); }
    void ac6(engine::Ref*) { toggle(6); }
    void ac7(engine::Ref*) { toggle(7); }
    void ac8(engine::Ref*) { toggle(8); }
    void ac9(engine::Ref*) { toggle(9); }
    void ac10(engine::Ref*) { toggle(10); }
    void ac11(engine::Ref*) { toggle(11); }
    void ac12(engine::Ref*) { toggle(12); }
    void ac13(engine::Ref*) { toggle(13); }
    void ac14(engine::Ref*) { toggle(14); }

protected:
    void decorate() override;
    TileAction tileAction(int game) const override;

private:
    static SettingsGridProfile makeProfile();
};
