#pragma once
#include "shell/ItemWithSpriteFrame.h"
#include "shell/LineItem.h"

// An item of the colouring line-connecting games.
class Dravo_ItemChoice18 : public ItemWithSpriteFrame<Dravo_ItemChoice18, LineItem> {};
