#pragma once
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Menu;
class Ref;
class Scene;
}  // namespace engine
class MenuItemSpriteScale;

// The chooser in front of the flashcards browser: capitals, small letters, or both.
class Vesk_MenuTypeFlash : public engine::Layer {
public:
    static engine::Scene* scene();
    static Vesk_MenuTypeFlash* create();
    Vesk_MenuTypeFlash();

    // Builds the chooser menu afresh each time the screen is shown.
    void onEnter() override;

    void btnTappedCaps(engine::Ref* sender);
    void btnTappedSmall(engine::Ref* sender);
    void btnTappedMix(engine::Ref* sender);
    void btnTappedBack(engine::Ref* sender);

    engine::Menu* getChooserMenu() const { return chooserMenu_; }
    MenuItemSpriteScale* getBackButton() const { return backButton_; }

private:
    void build();
    void buildChooserMenu();
    MenuItemSpriteScale* choice(const char* picture, void (Vesk_MenuTypeFlash::*action)(engine::Ref*),
                                const engine::Vec2& at, const char* labelKey);
    // Stores the choice and opens the browser.
    void open(bool caps, bool mixed);

    engine::Size visible_;
    engine::Menu* chooserMenu_ = nullptr;
    MenuItemSpriteScale* backButton_ = nullptr;
};
