#pragma once
#include "shell/TitleMenu.h"

namespace engine {
class Scene;
}

// The cat quiz's title menu: the cat slides in with the logo rising beside it, Play starts a
// series of questions, the settings button opens the quiz settings, and the grown-up column
// sits on the right. Building it loads the quiz's sprite sheets and registers the cat's
// animations, which the questions play.
class Pemb_MainMenu : public TitleMenu {
public:
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kEaseRate = 2;

    // Unscaled: the menu works in window points and scales its own inner layer.
    static engine::Scene* scene();
    static Pemb_MainMenu* create();
    static void registerAnimations();

    void menuPlay(engine::Ref* item);
    void menuSettings(engine::Ref* item);

    MenuItemSpriteScale* getPlayButton() const { return playButton_; }
    MenuItemSpriteScale* getSettingsButton() const { return settingsButton_; }

    Pemb_MainMenu();

private:
    static TitleMenuSettings makeSettings();
    void build();
    void addBackground();
    void addCatAndLogo();

    MenuItemSpriteScale* playButton_ = nullptr;
    MenuItemSpriteScale* settingsButton_ = nullptr;
};
