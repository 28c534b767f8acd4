#pragma once
#include "engine/Geometry.h"
#include "shell/StickerRecord.h"

// A sticker printed on the colouring set's board.
class Dravo_Stamp : public StickerRecord {
public:
    static Dravo_Stamp* stampWithPosition(const engine::Vec2& point, int stamp);
};
