#pragma once
#include "engine/Geometry.h"
#include "shell/StickerRecord.h"

// A sticker on the letters board (the party set's board keeps them too).
class Vesk_Stamp : public StickerRecord {
public:
    static Vesk_Stamp* stampWithPosition(const engine::Vec2& point, int stamp);
};
