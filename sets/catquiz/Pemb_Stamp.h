#pragma once
#include "engine/Geometry.h"
#include "shell/StickerRecord.h"

// A sticker on the cat quiz's stamp board (the numbers set's board keeps them too).
class Pemb_Stamp : public StickerRecord {
public:
    static Pemb_Stamp* stampWithPosition(const engine::Vec2& point, int stamp);
};
