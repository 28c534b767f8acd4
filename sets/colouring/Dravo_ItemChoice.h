#pragma once
#include "shell/AnswerItem.h"
#include "shell/ItemWithSprites.h"

// The tappable item of the find-and-colour games.
class Dravo_ItemChoice : public ItemWithSprites<Dravo_ItemChoice, AnswerItem> {};
