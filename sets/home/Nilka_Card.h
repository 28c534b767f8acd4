#pragma once
#include "shell/CardWithSprite.h"
#include "shell/FlipCard.h"

// The card of the home set's card games.
class Nilka_Card : public CardWithSprite<Nilka_Card, FlipCard> {};
