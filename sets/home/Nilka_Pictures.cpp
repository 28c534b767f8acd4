/*
 * Makes a sprite from a named sprite frame or a picture file, places it and adds it to its parent,
 * then returns it so that the caller can change it further. Named frames must have been loaded
 * with their sheet beforehand.
 */
#include "sets/home/Nilka_Pictures.h"

#include "engine/Sprite.h"

engine::Sprite* Nilka_Pictures::add(engine::Node* game, const std::string& frame, const engine::Vec2& at, int z) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(at);
    game->addChild(picture, z);
    return picture;
}

engine::Sprite* Nilka_Pictures::addFile(engine::Node* game, const std::string& file, const engine::Vec2& at) {
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setPosition(at);
    game->addChild(picture, 0);
    return picture;
}

// The place counts from the parent's corner, so half its size is its middle: a parent of 200 by
// 100 gives (100, 50).
engine::Sprite* Nilka_Pictures::addAtCentre(engine::Node* parent, const std::string& frame) {
    const engine::Size& size = parent->getContentSize();
    return add(parent, frame, engine::Vec2(size.width / 2, size.height / 2));
}
