#pragma once
#include "sets/letters/MemoryGameCore.h"

// The pairing game of activity 14: four letters lie face up as capitals in the top row and as
// small letters in the bottom row, each row in its own order; the child pairs each capital with
// its small letter.
class GameLetterMatch : public MemoryGameCore {
public:
    static engine::Scene* scene();
    static GameLetterMatch* create();
    GameLetterMatch();

    void startGameSound(float dt) override;
    // Also forgets the choice of the matched cards, so later pairs stop sparkling at their places.
    void flipCardsBack(float dt) override;

protected:
    void deal() override;
};
