#pragma once
#include "engine/MenuItem.h"

// A new sprite menu item of the given type from its pictures (the disabled one may be null), with
// its target's handler as its action; the factories of the shell's buttons, cards and items.
template <class Item, class T>
Item* makeSpriteItem(engine::Node* normal, engine::Node* selected, engine::Node* disabled, T* target,
                     void (T::*action)(engine::Ref*)) {
    auto* item = engine::makeAutoreleased<Item>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setTarget(target, action);
    return item;
}
