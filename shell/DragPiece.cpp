#include "shell/DragPiece.h"

void DragPiece::onEnter() {
    Sprite::onEnter();
    draggable = true;
    startPoint = getPosition();
}
