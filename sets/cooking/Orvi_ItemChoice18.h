#pragma once
#include "shell/ItemWithSpriteFrame.h"
#include "shell/LineItem.h"

// A picture of the cooking line game.
class Orvi_ItemChoice18 : public ItemWithSpriteFrame<Orvi_ItemChoice18, LineItem> {};
