#pragma once
#include "shell/CardWithSprite.h"
#include "shell/FlipCard.h"

// The card of the cooking set's pair games.
class Orvi_Card : public CardWithSprite<Orvi_Card, FlipCard> {};
