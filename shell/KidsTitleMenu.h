#pragma once
#include "engine/Scene.h"
#include "shell/KidsTitleMenuProfile.h"
#include "shell/TitleMenu.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

// The title menu of the sets whose play frame shows the two children: the background, the
// children sliding in from the left, the logo, the colour panel on the right, Play pulsing with
// the settings button and its connector above it, the grown-up row, and the music switch alone
// in the window's top-left corner. It offers no way back to the hub and does not take the back
// key. Building it loads the set's sprite sheets for the set's other screens.
class KidsTitleMenu : public TitleMenu {
public:
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kEaseRate = 2;
    static constexpr float kChildrenScale = 0.85f;
    // How far the children start beyond the window's left edge, and the logo's rest above its bottom.
    static constexpr float kSlideMargin = 25;

    void onExit() override;

    void menuPlay(engine::Ref* item);
    void menuSettings(engine::Ref* item);

    MenuItemSpriteScale* getPlayButton() const { return playButton_; }
    MenuItemSpriteScale* getSettingsButton() const { return settingsButton_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Sprite* getChildren() const { return children_; }
    engine::Sprite* getLogo() const { return logo_; }
    engine::LayerColor* getPanel() const { return panel_; }

protected:
    explicit KidsTitleMenu(const KidsTitleMenuProfile& profile);

    // A new scene holding a new, built menu of the set's class, unscaled: the menu works in
    // window points and scales its own inner layer.
    template <class Menu>
    static engine::Scene* sceneOf() {
        auto* menu = engine::makeAutoreleased<Menu>();
        static_cast<KidsTitleMenu*>(menu)->build();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(menu);
        return scene;
    }

private:
    void build();
    void loadFrames() const;
    void addBackground();
    void addChildren();
    void addRisingLogo();
    void addPanel();
    void addPlayButton(const engine::Vec2& play);

    KidsTitleMenuProfile profile_;
    MenuItemSpriteScale* playButton_ = nullptr;
    MenuItemSpriteScale* settingsButton_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* children_ = nullptr;
    engine::Sprite* logo_ = nullptr;
    engine::LayerColor* panel_ = nullptr;
};
