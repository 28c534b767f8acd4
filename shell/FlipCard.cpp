/*
 * Turns a card over by putting the same frame on its normal and selected pictures, so a press does
 * not show the other side.
 */
#include "shell/FlipCard.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

void FlipCard::flip(bool faceUp) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::shared().spriteFrameByName(faceUp ? getFileName() : std::string(kBackFrame));
    // A picture that is not a sprite is skipped, and the other one still changes.
    for (engine::Node* image : {getNormalImage(), getSelectedImage()})
        if (auto* sprite = engine::nodeCast<engine::Sprite>(image, "card picture")) sprite->setSpriteFrame(frame);
}
