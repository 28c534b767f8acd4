/*
 * Builds a drag piece from a picture file and resets its drag state whenever it enters the scene.
 */
#include "shell/DragPiece.h"

#include "engine/NameResolver.h"
#include "engine/TextureCache.h"

DragPiece* DragPiece::create(const std::string& file) {
    auto* piece = engine::makeAutoreleased<DragPiece>();
    piece->setTexture(
        engine::TextureCache::shared().addImage(engine::NameResolver::resolve(engine::NameUse::Picture, file)));
    return piece;
}

void DragPiece::onEnter() {
    Sprite::onEnter();
    // Entering again also makes a placed piece draggable again.
    draggable = true;
    startPoint = getPosition();
}
