#pragma once
#include "sets/numbers/NumbersDifficulty.h"
#include "shell/PartyStyleSettings.h"

namespace engine {
class Ref;
class Scene;
class Sprite;
}  // namespace engine
class MenuItemSpriteScale;
class RadioRow;

// The first numbers menu's settings: eighteen tiles that switch games 1 to 18 on or off for
// that menu's play chain, and two radios, Normal and Advanced, for the level the games of both
// numbers menus play at. The back button returns to the first numbers title menu.
class Sulo_Settings1 : public PartyStyleSettings {
public:
    // 0 Normal, 1 Advanced.
    static constexpr const char* kDifficultyKey = NumbersDifficulty::kKey;

    static engine::Scene* scene();
    static Sulo_Settings1* create();
    static const GameSwitches& switches();
    // More than one of games 1 to 18 is on.
    static bool canShutDown();

    void changeDif1(engine::Ref*) { chooseLevel(kNormal); }
    void changeDif2(engine::Ref*) { chooseLevel(kAdvanced); }

    // 0 for Normal, 1 for Advanced.
    MenuItemSpriteScale* radioFor(int level) const;

protected:
    void decorate() override;

private:
    static constexpr int kNormal = 0;
    static constexpr int kAdvanced = 1;

    static const PartyStyleSet& numbers();
    void addRadios(engine::Sprite* background);
    void chooseLevel(int level);

    RadioRow* radios_ = nullptr;
};
