#pragma once
#include <string>

#include "shell/DragPiece.h"
#include "shell/ItemWithSpriteFrame.h"

// The drag piece of the home games: besides its target it carries three more target points, a
// sound and a node the game ties to it.
class DragSprite : public ItemWithSpriteFrame<DragSprite, DragPiece> {
public:
    engine::Vec2 targetPoint2;
    engine::Vec2 targetPoint3;
    engine::Vec2 targetPoint4;
    std::string sound;
    // Tied to the piece by the game; not owned.
    engine::Node* targetNode = nullptr;
};
