#pragma once
#include <string>

#include "engine/Sprite.h"

// A piece that a drag game moves: at every entry it becomes draggable and remembers where it
// stands as its start point. It takes no touches; the game reads and writes the fields, picks up
// only draggable pieces, sends a wrong drop back to the start point and clears draggable once the
// piece is placed. The sets' drag sprites are thin classes over it (ItemWithSpriteFrame); the
// party and numbers games drag plain pictures (create).
class DragPiece : public engine::Sprite {
public:
    // A piece showing the picture file, read as Sprite::create reads it.
    static DragPiece* create(const std::string& file);

    void onEnter() override;

    bool draggable = false;
    engine::Vec2 startPoint;
    // Where the piece belongs; set by the game.
    engine::Vec2 targetPoint;
    // Its scale when it was last taken.
    float takenScale = 1;
};
