#pragma once
#include <functional>

#include "shell/TitleMenu.h"

namespace engine {
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

// The letters set's title menu, where every run lands after the logo: the cat with its
// balloons, the logo, Play (the play chain), Flashcards and Tracing (their case choosers), the
// settings button, the music switch and the grown-up column. It registers the cat's and the
// gifts' named animations each time it is built.
class Vesk_MainMenu : public TitleMenu {
public:
    // Unscaled: the menu works in window points and scales its own inner layer.
    static engine::Scene* scene();
    static Vesk_MainMenu* create();

    // The play chain: the next game or the reward, and the way back here from a game.
    static void randomGame();
    static void back();

    // The case choosers come with later work and register themselves here; until one is set,
    // its button clicks, logs and leaves everything as it was.
    static std::function<engine::Scene*()> flashcardsChooser;
    static std::function<engine::Scene*(engine::RenderTexture* poster)> tracingChooser;

    void menuPlay(engine::Ref* item);
    void menuFlashCards(engine::Ref* item);
    void menuTracing(engine::Ref* item);
    void menuSettings(engine::Ref* item);

    engine::Sprite* getBackground() const { return background_; }
    MenuItemSpriteScale* getSettingsButton() const { return settingsButton_; }

    Vesk_MainMenu();

private:
    static TitleMenuSettings makeSettings();
    static void registerAnimations();
    void build();
    void addBackground();
    void addCat();
    void addLogo(float x);
    void addSettingsCorner();
    engine::RenderTexture* makePoster() const;

    engine::Sprite* background_ = nullptr;
    MenuItemSpriteScale* settingsButton_ = nullptr;
};
