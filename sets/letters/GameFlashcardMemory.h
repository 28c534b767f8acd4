#pragma once
#include "sets/letters/MemoryGameCore.h"

// The picture memory game of activities 1 (capitals) and 7 (small letters): a turned card
// shows the picture of its letter's word with the word's caption, and speaks the word.
class GameFlashcardMemory : public MemoryGameCore {
public:
    static engine::Scene* scene();
    static GameFlashcardMemory* create();
    GameFlashcardMemory();

    void startGameSound(float dt) override;

protected:
    std::string cardSound(int number) const override;
    void turnCard(MenuItemSpriteScale* card) override;
    void fillBigCard(engine::Sprite* big, int number) const override;
    std::string pairSound(int number) const override;
};
