/*
 * Supplies the picture-and-word content for a card-matching game whose play runs in
 * MemoryGameCore. The base class gets its rules through the constructor and calls the overrides
 * here for the sounds, the turned small card and the enlarged one. Both card views look up their
 * pictures in LetterCards by letter number and read the capitals choice at the moment the caption
 * is made.
 */
#include "sets/letters/GameFlashcardMemory.h"

#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/letters/LetterCards.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

// The object stands and the caption hangs this far inside the card's lower and upper edges.
constexpr float kEdgeInset = 33;
constexpr float kBigObjectDrop = 35;
constexpr int kBigObjectTag = 2;
constexpr int kBigCaptionTag = 3;

const MemoryGameCore::Rules kRules = {
    "Can you find the matching cards?", "find_matching_cards", 0, MemoryGameCore::kWrongReactionDelay, true, 6.5f, 6};

}  // namespace

engine::Scene* GameFlashcardMemory::scene() { return sceneWith(create()); }

GameFlashcardMemory* GameFlashcardMemory::create() { return engine::makeAutoreleased<GameFlashcardMemory>(); }

GameFlashcardMemory::GameFlashcardMemory() : MemoryGameCore(kRules) {}

void GameFlashcardMemory::startGameSound(float) {
    engine::AudioEngine::shared().playEffect(LetterCards::spoken("matchingcards.mp3", "find_matching_cards.mp3"));
}

std::string GameFlashcardMemory::cardSound(int number) const { return LetterCards::word(number); }

void GameFlashcardMemory::turnCard(MenuItemSpriteScale* card) {
    // The card's tag is its letter number, the key for both pictures.
    const int number = card->getTag();
    const float half = card->getContentSize().height / 2;
    const Vec2 at = addFace(card)->getPosition();

    engine::Sprite* object = engine::Sprite::create(LetterCards::object(number));
    object->setAnchorPoint(Vec2(0.5f, 0));
    // The anchor is the object's bottom middle, so pictures of differing height share one foot
    // line. On a card 400 high, half is 200 and the foot lies 167 below the face's position; the
    // caption's top edge lies 167 above it.
    object->setPosition(at + Vec2(0, kEdgeInset - half));
    card->addChild(object);
    card->pictureSlot2 = object;

    engine::Sprite* caption = engine::Sprite::create(LetterCards::caption(number, LetterCards::capsChosen()));
    caption->setAnchorPoint(Vec2(0.5f, 1));
    caption->setPosition(at + Vec2(0, half - kEdgeInset));
    card->addChild(caption);
    card->pictureSlot3 = caption;
}

void GameFlashcardMemory::fillBigCard(engine::Sprite* big, int number) const {
    const engine::Size& size = big->getContentSize();
    engine::Sprite* object = engine::Sprite::create(LetterCards::object(number));
    // Positions here count from the big card's lower left corner, while turnCard measures from the
    // face. At 600 high the object goes to 265 and the caption's top to 567.
    object->setPosition(size.width / 2, size.height / 2 - kBigObjectDrop);
    big->addChild(object, 0, kBigObjectTag);

    engine::Sprite* caption = engine::Sprite::create(LetterCards::caption(number, LetterCards::capsChosen()));
    caption->setAnchorPoint(Vec2(0.5f, 1));
    caption->setPosition(size.width / 2, size.height - kEdgeInset);
    big->addChild(caption, 0, kBigCaptionTag);
}

// The word was spoken with the tap; a pair adds only the cat's praise.
std::string GameFlashcardMemory::pairSound(int) const { return ""; }
