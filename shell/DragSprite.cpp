/*
 * Builds a drag sprite from a cached sprite frame and readies it for dragging on each entry.
 */
#include "shell/DragSprite.h"

#include "engine/SpriteFrameCache.h"

DragSprite* DragSprite::itemWithSpriteFrameName1(const std::string& frameName) {
    auto* sprite = engine::makeAutoreleased<DragSprite>();
    sprite->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(frameName));
    return sprite;
}

void DragSprite::onEnter() {
    // This qualified call passes over DragPiece::onEnter, so a change made there has to be made
    // here too.
    Sprite::onEnter();
    draggable = true;
    startPoint = getPosition();
}
