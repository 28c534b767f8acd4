#pragma once
#include <string>

#include "engine/MenuItem.h"

namespace engine {
class Sprite;
}

// The tappable answer of the cooking and colouring tap games: a sprite item that carries what the
// game judges a tap by. The sets' items are thin classes over it (ItemWithSprites).
class AnswerItem : public engine::MenuItemSprite {
public:
    // Set on every item that answers the question; an item never marked is a wrong answer.
    bool right = false;
    // The item's spoken name (the colouring games); the cooking games leave it empty.
    std::string soundName;
    // A number the game may give the item (the crayon whose colour paints it right).
    int number = 0;

    // The fill sprite that a right tap shows in the crayon's colour. It rides in the node's
    // user-data slot and is owned by the game, which adds it beside the item.
    void setFillSprite(engine::Sprite* fill);
    // Null when none was hung on the item.
    engine::Sprite* getFillSprite() const;
};
