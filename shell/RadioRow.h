#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "shell/MenuItemSpriteScale.h"

namespace engine {
class Menu;
}

// A row of radio buttons of which one is chosen, for the settings screens' levels and ages.
// The chosen radio shows "radio_1.png"; once a radio was tapped, the others show that look
// while pressed. Each radio has a caption beside it. The radios' frames come from the set's
// sprite sheets, which the screen or its title menu loads.
class RadioRow : public engine::Node {
public:
    static constexpr const char* kFrame = "radio.png";
    static constexpr const char* kChosenFrame = "radio_1.png";

    struct Captions {
        std::string font;
        float size = 24;
        // The caption's anchor and its place from the radio's centre.
        engine::Vec2 anchor{0, 0.5f};
        engine::Vec2 offset{45, 0};
    };

    static RadioRow* create(Captions captions);

    // Adds the next radio at a point of the row's parent, with its handler and caption.
    template <class T>
    MenuItemSpriteScale* addRadio(const engine::Vec2& at, const std::string& caption, T* target,
                                  void (T::*handler)(engine::Ref*)) {
        MenuItemSpriteScale* radio =
            MenuItemSpriteScale::itemWithSprites(frameSprite(kFrame), frameSprite(kFrame), target, handler);
        place(radio, at, caption);
        return radio;
    }

    // As a tap leaves the row: radio `index` (from 0) is chosen, the others look chosen while pressed.
    void choose(int index);
    // As the row shows a stored choice: only the chosen radio looks different.
    void showStored(int index);

    // Null out of range.
    MenuItemSpriteScale* radio(int index) const;
    int count() const { return static_cast<int>(radios_.size()); }

private:
    static engine::Sprite* frameSprite(const char* frame);
    void place(MenuItemSpriteScale* radio, const engine::Vec2& at, const std::string& caption);
    void show(int index, bool othersLookPressed);

    Captions captions_;
    engine::Menu* menu_ = nullptr;
    std::vector<MenuItemSpriteScale*> radios_;
};
