/*
 * Makes a home sticker record from a place and a sticker number.
 */
#include "sets/home/Nilka_Stamp.h"

Nilka_Stamp* Nilka_Stamp::stampWithPosition(const engine::Vec2& point, int stamp) {
    return StickerRecord::make<Nilka_Stamp>(point, stamp);
}
