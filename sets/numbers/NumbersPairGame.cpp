/*
 * Deals pairs of cards into two blocks, one card of each pair on the left and its partner on the
 * right. The constructor draws the numbers, gives every card a random cell in its block and enters
 * it in turns_ under its number. From then on a tap goes through flipCard to turns_, which judges
 * the pairs by the rules that rulesOf takes from the game's cards.
 */
#include "sets/numbers/NumbersPairGame.h"

#include <vector>

#include "engine/Menu.h"
#include "engine/Random.h"
#include "sets/numbers/NumbersWords.h"
#include "shell/FreeSlots.h"
#include "shell/GameOverlay.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/PairDeal.h"

namespace {

// The first index is the block, left then right, the second the column in it.
constexpr float kColumnsFromMiddle[2][2] = {{-235, -115}, {105, 225}};
constexpr float kRowsFromMiddle[4] = {155, 35, -85, -205};

// The mask reaches every cell only while kCells is a power of two.
int drawCell() { return static_cast<int>(engine::Random::arc4random() & (NumbersPairGame::kCells - 1)); }

}  // namespace

NumbersPairGame::NumbersPairGame(int gameId, const NumbersPairCards& cards)
    : OverlayGame(SetId::Numbers, gameId), cards_(cards), turns_(this, rulesOf(cards)) {
    // Each block has its own free cells, so partners may draw the same cell number without
    // overlapping.
    FreeSlots leftCells(kCells);
    FreeSlots rightCells(kCells);
    for (int n : PairDeal::pictures(kNumbers, 1, kHighest)) {
        MenuItemSpriteScale* left = addCard(cards_.left(n), n, false, leftCells.take(&drawCell, cards_.what));
        MenuItemSpriteScale* right = addCard(cards_.right(n), n, true, rightCells.take(&drawCell, cards_.what));
        engine::Menu* menu = engine::Menu::create({left, right});
        // With the menu at the origin, the cards' positions are points of the layer itself.
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

PairTurnsRules NumbersPairGame::rulesOf(const NumbersPairCards& cards) {
    PairTurnsRules r;
    r.what = cards.what;
    // A game without a name step keeps the default of the rules.
    if (cards.name) r.name = cards.name;
    // The won game's own celebration stands in for "magic.mp3" on the eighth pair.
    r.pairSound = PairTurnsRules::PairSound::NotOnTheLast;
    r.praise = {true, cards.reactionAfter};
    r.correction = {true, cards.reactionAfter};
    return r;
}

MenuItemSpriteScale* NumbersPairGame::addCard(const std::string& picture, int n, bool rightBlock, int cellIndex) {
    MenuItemSpriteScale* card = MenuItemSpriteScale::itemWithFiles(picture, picture, this, &NumbersPairGame::flipCard);
    card->setScale(kCardScale);
    card->setPosition(cell(rightBlock, cellIndex, visibleSize()));
    turns_.add(card, n);
    return card;
}

engine::Vec2 NumbersPairGame::cell(bool rightBlock, int k, const engine::Size& visible) {
    // Cells run row by row, two to a row: cell 5 is column 1 of row 2, so in the left block it
    // lies 115 left of the middle and 85 below it.
    return engine::Vec2(visible.width / 2 + kColumnsFromMiddle[rightBlock ? 1 : 0][k % 2],
                        visible.height / 2 + kRowsFromMiddle[k / 2]);
}

void NumbersPairGame::onEnter() {
    OverlayGame::onEnter();
    takeTouches();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(cards_.questionText, cards_.questionKey);
}

void NumbersPairGame::startGameSound(float) { NumbersWords::say(cards_.englishQuestion, cards_.otherQuestion); }

bool NumbersPairGame::touchBegan(engine::Touch*) { return true; }

void NumbersPairGame::flipCard(engine::Ref* card) { turns_.tap(card); }
