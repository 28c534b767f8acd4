/*
 * Sets up a pairing game on top of MemoryGameCore, which is constructed with the rules held here.
 * The deal gives both cards of a pair the same letter number, and only the picture on them tells
 * the capital from the small letter.
 */
#include "sets/letters/GameLetterMatch.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "sets/letters/CardDeal.h"
#include "sets/letters/LetterCards.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

const MemoryGameCore::Rules kRules = {"Can you find the matching letters?", "find_matching_letters", 0, 0, false, 5, 3};

}  // namespace

engine::Scene* GameLetterMatch::scene() { return sceneWith(create()); }

GameLetterMatch* GameLetterMatch::create() { return engine::makeAutoreleased<GameLetterMatch>(); }

GameLetterMatch::GameLetterMatch() : MemoryGameCore(kRules) {}

void GameLetterMatch::startGameSound(float) {
    engine::AudioEngine::shared().playEffect(LetterCards::spoken("matchuclc.mp3", "find_matching.mp3"));
}

void GameLetterMatch::deal() {
    const std::vector<int> letters = CardDeal::matchLetters();
    const std::vector<int> rows[] = {CardDeal::matchRow(letters), CardDeal::matchRow(letters)};
    const int columns = CardDeal::kMatchLetters;
    // One counter runs over both rows: with four columns, i = 5 is row 1, column 1, and gets a
    // small letter because only row 0 holds capitals.
    for (int i = 0; i < 2 * columns; ++i) {
        const int row = i / columns, column = i % columns;
        const int number = rows[row][column];
        MenuItemSpriteScale* card = addCard(LetterCards::face(number), number, i);
        engine::Sprite* letter =
            engine::Sprite::create(row == 0 ? LetterCards::capital(number) : LetterCards::small(number));
        const engine::Size& size = card->getContentSize();
        letter->setPosition(size.width / 2, size.height / 2);
        card->addChild(letter);
        engine::log("COLOR %i : %i", i, column - 1);
    }
}

void GameLetterMatch::flipCardsBack(float dt) {
    // The base class runs first and still finds the flags as they were; then every card's flag is
    // cleared, matched or not.
    MemoryGameCore::flipCardsBack(dt);
    for (const auto& card : getCards()) card->gameFlag1 = false;
}
