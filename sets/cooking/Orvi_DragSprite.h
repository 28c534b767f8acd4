#pragma once
#include "shell/DragPiece.h"
#include "shell/ItemWithSpriteFrame.h"

// The drag piece of the cooking games: one target, and the values the ice cream game sorts by.
class Orvi_DragSprite : public ItemWithSpriteFrame<Orvi_DragSprite, DragPiece> {
public:
    // The scoop's flavour (0, 1 or 2) that the ice cream game compares with the one it asks for.
    int flavourTag = 0;
    // Set on the pieces that belong to the ice cream shown; only those are accepted.
    bool rightPiece = false;
};
