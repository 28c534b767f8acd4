#pragma once
#include "engine/Geometry.h"
#include "shell/StickerRecord.h"

// A sticker on the home set's board.
class Nilka_Stamp : public StickerRecord {
public:
    static Nilka_Stamp* stampWithPosition(const engine::Vec2& point, int stamp);
};
