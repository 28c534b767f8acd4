/*
 * Makes a letters sticker through the factory that sticker records share.
 */
#include "sets/letters/Vesk_Stamp.h"

Vesk_Stamp* Vesk_Stamp::stampWithPosition(const engine::Vec2& point, int stamp) {
    return StickerRecord::make<Vesk_Stamp>(point, stamp);
}
