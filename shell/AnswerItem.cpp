/*
 * Stores the fill as a Node pointer, since the getter reads the slot as one.
 */
#include "shell/AnswerItem.h"

#include "engine/Sprite.h"

void AnswerItem::setFillSprite(engine::Sprite* fill) { setUserData(static_cast<engine::Node*>(fill)); }

engine::Sprite* AnswerItem::getFillSprite() const {
    return engine::nodeCast<engine::Sprite>(static_cast<engine::Node*>(getUserData()), "fill sprite");
}
