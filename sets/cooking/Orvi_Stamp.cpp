/*
 * Builds a cooking sticker through StickerRecord's factory, naming Orvi_Stamp as the type.
 */
#include "sets/cooking/Orvi_Stamp.h"

Orvi_Stamp* Orvi_Stamp::stampWithPosition(const engine::Vec2& point, int stamp) {
    return StickerRecord::make<Orvi_Stamp>(point, stamp);
}
