#pragma once
#include "engine/Geometry.h"
#include "shell/StickerRecord.h"

// A sticker on the cooking set's board.
class Orvi_Stamp : public StickerRecord {
public:
    static Orvi_Stamp* stampWithPosition(const engine::Vec2& point, int stamp);
};
