#pragma once
#include "shell/SpriteItem.h"

// Gives a set's menu item class (Item, a thin class over the sprite item Base) its factory from
// a normal and a selected sprite, a target and its handler.
template <class Item, class Base>
class ItemWithSprites : public Base {
public:
    template <class T>
    static Item* itemWithSprites(engine::Node* normal, engine::Node* selected, T* target,
                                 void (T::*action)(engine::Ref*)) {
        return makeSpriteItem<Item>(normal, selected, nullptr, target, action);
    }
};
