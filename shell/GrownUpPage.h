#pragma once
#include "shell/MenuItemSpriteScale.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

// What the pages for grown-ups share: the page layer centred and scaled as the inner layer,
// "black.png" covering the window behind it, and the back button 43 design units from the
// window's left and top edges.
class GrownUpPage {
public:
    static engine::Scene* scene(engine::Layer* page);
    // Added to the page at the middle of the window; the page's own buttons sit on it.
    static engine::Sprite* addBackdrop(engine::Layer* page);

    template <class T>
    static MenuItemSpriteScale* addBackButton(engine::Layer* page, T* target, void (T::*action)(engine::Ref*)) {
        MenuItemSpriteScale* back = MenuItemSpriteScale::itemWithSprites(
            engine::Sprite::create("bt_Back.png"), engine::Sprite::create("bt_Back.png"), target, action);
        placeBackButton(page, back);
        return back;
    }

private:
    static void placeBackButton(engine::Layer* page, MenuItemSpriteScale* back);
};
