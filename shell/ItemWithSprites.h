#pragma once
#include "engine/MenuItem.h"

// Gives a set's menu item class (Item, a thin class over the sprite item Base) its factory from
// a normal and a selected sprite, a target and its handler.
template <class Item, class Base>
class ItemWithSprites : public Base {
public:
    template <class T>
    static Item* itemWithSprites(engine::Node* normal, engine::Node* selected, T* target,
                                 void (T::*action)(engine::Ref*)) {
        auto* item = engine::makeAutoreleased<Item>();
        item->setNormalImage(normal);
        item->setSelectedImage(selected);
        item->setTarget(target, action);
        return item;
    }
};
