/*
 * Redraws a board's stickers in the order they were added, asking the caller's function for each
 * picture.
 */
#include "shell/StickerBoard.h"

void StickerBoard::drawOn(engine::Node* parent, const StickerPicture& picture, int z) const {
    for (const auto& record : records_) {
        engine::Node* sticker = picture(record->getStamp());
        const engine::Vec2 at = record->getPoint();
        // The cast cuts toward zero: 120.9 becomes 120.
        sticker->setPosition(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
        parent->addChild(sticker, z);
    }
}
