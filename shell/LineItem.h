#pragma once
#include <string>

#include "engine/Sprite.h"

// A picture of the line games, which the child joins to its partner with a line. It takes no
// touches; the game reads and writes the fields. The sets' items are thin classes over it
// (ItemWithSpriteFrame).
class LineItem : public engine::Sprite {
public:
    // A line between two items is right when their pair numbers agree.
    int pairNumber = 0;
    // Set on both items of a joined pair; the game ignores done items.
    bool done = false;
    // The scale the game placed the item at; a chosen item grows to a multiple of it.
    float baseScale = 0;
    // The item's spoken name (the colouring games); the cooking game leaves it empty.
    std::string soundName;
};
