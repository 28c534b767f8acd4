#pragma once
#include <string>

#include "engine/SpriteFrameCache.h"

// Gives a set's sprite class (Item, a thin class over the sprite Base) its factory from a
// sprite-frame name, so each set's piece is made as its own type from the shared one.
template <class Item, class Base>
class ItemWithSpriteFrame : public Base {
public:
    // The frame must be in the sprite-frame cache (the game loads the sheet first); an unknown
    // name shows the cache's placeholder.
    static Item* itemWithSpriteFrameName1(const std::string& frameName) {
        auto* item = engine::makeAutoreleased<Item>();
        item->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(frameName));
        return item;
    }
};
