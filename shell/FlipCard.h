#pragma once
#include "shell/GrowingCard.h"

// A growing card that shows either its face, the sprite frame named by its file name, or the
// card back. Turning animations belong to the game.
class FlipCard : public GrowingCard {
public:
    static constexpr const char* kBackFrame = "card_back.png";

    // Both the normal and the selected picture show the face (true) or the back (false), at once.
    void flip(bool faceUp);
};
