#pragma once
#include <string>

#include "engine/Sprite.h"

// A piece that a drag game moves: it remembers where it was when it entered the screen and
// carries the game's target points and sound. It takes no touches; the game reads and writes
// the fields.
class DragSprite : public engine::Sprite {
public:
    // The frame must be in the sprite-frame cache (the game loads the sheet first).
    static DragSprite* itemWithSpriteFrameName1(const std::string& frameName);

    void onEnter() override;

    bool draggable = false;
    engine::Vec2 startPoint;
    engine::Vec2 targetPoint;
    engine::Vec2 targetPoint2;
    engine::Vec2 targetPoint3;
    engine::Vec2 targetPoint4;
    std::string sound;
    // Tied to the piece by the game; not owned.
    engine::Node* targetNode = nullptr;
};
