#pragma once
#include "shell/CardWithSprite.h"
#include "shell/GrowingCard.h"

// The cat quiz's tappable answer: an egg, a memory card, a picture, a sock, a colour, a shape, a
// digit or a letter.
class Pemb_Card : public CardWithSprite<Pemb_Card, GrowingCard> {};
