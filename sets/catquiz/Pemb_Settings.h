#pragma once
#include "shell/SettingsGrid.h"

namespace engine {
class Layer;
class Ref;
class Scene;
}  // namespace engine
class MenuItemSpriteScale;
class RadioRow;

// The cat quiz's settings: thirteen tiles that switch the question types on or off for the
// quiz's draw, and above them three radios for the difficulty. The back button returns to the
// quiz's title menu; the back key is not taken.
class Pemb_Settings : public SettingsGrid {
public:
    static constexpr int kLevels = 3;

    static engine::Scene* scene();
    static Pemb_Settings* create();
    // More than one of the thirteen question types is on.
    static bool canShutDown();
    static const GameSwitches& switches();

    void changeDif1(engine::Ref*) { changeDifficulty(1); }
    void changeDif2(engine::Ref*) { changeDifficulty(2); }
    void changeDif3(engine::Ref*) { changeDifficulty(3); }

    // Level 1 to 3.
    MenuItemSpriteScale* radioFor(int level) const;

protected:
    void decorate() override;

private:
    static SettingsGridProfile makeProfile();
    // Half the window over the inner scale: the middle line in design units.
    static float middle();
    void addRadios(engine::Layer* layer);
    void changeDifficulty(int level);

    RadioRow* radios_ = nullptr;
};
