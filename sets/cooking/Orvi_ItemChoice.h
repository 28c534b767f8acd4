#pragma once
#include "shell/AnswerItem.h"
#include "shell/ItemWithSprites.h"

// The tappable food of the cooking tap game.
class Orvi_ItemChoice : public ItemWithSprites<Orvi_ItemChoice, AnswerItem> {};
