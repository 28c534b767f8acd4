/*
 * Makes a sprite from a named frame, which has to be loaded beforehand, and adds it to the game.
 */
#include "shell/GamePictures.h"

#include "engine/Sprite.h"

engine::Sprite* GamePictures::add(engine::Node* game, const std::string& frame, const engine::Vec2& at, int z) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(at);
    game->addChild(picture, z);
    return picture;
}
