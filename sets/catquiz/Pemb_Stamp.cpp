/*
 * Makes the quiz's own sticker type through StickerRecord's shared factory.
 */
#include "sets/catquiz/Pemb_Stamp.h"

Pemb_Stamp* Pemb_Stamp::stampWithPosition(const engine::Vec2& point, int stamp) {
    return StickerRecord::make<Pemb_Stamp>(point, stamp);
}
