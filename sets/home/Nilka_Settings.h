#pragma once
#include "shell/HomeStyleSettings.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine
class MenuItemSpriteScale;
class RadioRow;

// The home set's settings: sixteen tiles that switch the home games on or off for the play
// chain, and two radios for the age the games play for, "2-3" and "3-5". The back button and
// the back key return to the home title menu.
class Nilka_Settings : public HomeStyleSettings {
public:
    static constexpr const char* kEasyModeKey = "easyMode";
    static constexpr const char* kDifficultyKey = "Nilka_options_difficulty";

    static engine::Scene* scene();
    static Nilka_Settings* create();
    static const GameSwitches& switches();

    // The "2-3" radio: the younger age group.
    void changeDif1(engine::Ref*) { chooseAge(true); }
    // The "3-5" radio.
    void changeDif2(engine::Ref*) { chooseAge(false); }

    // Shows the stored age as a tap on its radio would.
    void onEnter() override;

    // 0 for "2-3", 1 for "3-5".
    MenuItemSpriteScale* radioFor(int index) const;

protected:
    void decorate() override;

private:
    static const HomeStyleSet& home();
    void addRadios(engine::Layer* layer);
    void chooseAge(bool young);

    RadioRow* radios_ = nullptr;
};

// More than one of the sixteen home games is on.
bool canShutDown();
// Tells that the last home game that is on cannot be switched off.
void showMessage();
