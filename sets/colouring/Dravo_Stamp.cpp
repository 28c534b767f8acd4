/*
 * Names Dravo_Stamp as the concrete type StickerRecord::make creates.
 */
#include "sets/colouring/Dravo_Stamp.h"

Dravo_Stamp* Dravo_Stamp::stampWithPosition(const engine::Vec2& point, int stamp) {
    return StickerRecord::make<Dravo_Stamp>(point, stamp);
}
