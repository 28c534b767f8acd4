/*
 * Builds a letter memory game from MemoryGameCore by handing it one set of rules and overriding
 * only the spoken prompt and what a turned card shows.
 */
#include "sets/letters/GameLetterMemory.h"

#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/letters/LetterCards.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

const MemoryGameCore::Rules kRules = {"Can you find the matching letters?",
                                      "find_matching_letters",
                                      -1,
                                      MemoryGameCore::kWrongReactionDelay,
                                      true,
                                      6.5f,
                                      6};

}  // namespace

engine::Scene* GameLetterMemory::scene() { return sceneWith(create()); }

GameLetterMemory* GameLetterMemory::create() { return engine::makeAutoreleased<GameLetterMemory>(); }

GameLetterMemory::GameLetterMemory() : MemoryGameCore(kRules) {}

void GameLetterMemory::startGameSound(float) {
    engine::AudioEngine::shared().playEffect(LetterCards::spoken("matchingletters.mp3", "find_matching.mp3"));
}

void GameLetterMemory::turnCard(MenuItemSpriteScale* card) {
    // The face has to come first, because the letter takes its position from it. The card's tag
    // serves as the letter number, and capsChosen() decides which of the two pictures of that
    // letter is used.
    engine::Sprite* face = addFace(card);
    engine::Sprite* letter = engine::Sprite::create(LetterCards::letter(card->getTag(), LetterCards::capsChosen()));
    letter->setPosition(face->getPosition());
    card->addChild(letter);
    card->pictureSlot2 = letter;
}
