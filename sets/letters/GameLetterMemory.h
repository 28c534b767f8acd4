#pragma once
#include "sets/letters/MemoryGameCore.h"

// The letter memory game of activities 2 (capitals) and 8 (small letters): a turned card shows
// its letter and speaks the letter's name.
class GameLetterMemory : public MemoryGameCore {
public:
    static engine::Scene* scene();
    static GameLetterMemory* create();
    GameLetterMemory();

    void startGameSound(float dt) override;

protected:
    void turnCard(MenuItemSpriteScale* card) override;
};
