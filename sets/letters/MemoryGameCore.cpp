/*
 * Runs a game of finding pairs among face-down cards, with a surprise pair that can be taken in
 * one tap. Each card's tag is its number, and two flags on it hold whether it is open and whether
 * it is matched. A tap opens a card and counts it; the second one goes to resolveTurn, which ends
 * in rightPair or wrongPair. A wrong pair locks the board until flipCardsBack closes the cards
 * again. Once every card is matched, the cat leaves and a timer calls winGame.
 */
#include "sets/letters/MemoryGameCore.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "sets/letters/CardDeal.h"
#include "sets/letters/LetterCards.h"
#include "sets/letters/LettersBurst.h"
#include "sets/letters/Vesk_Cat.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

constexpr int kCatZ = 255;
constexpr int kStarsZ = 255;
constexpr int kBigLetterZ = 255;
constexpr int kBigLetterTag = 1;
constexpr int kColumns = 4;
constexpr float kColumnStep = 140;
constexpr float kRowStep = 165;
constexpr float kWobble = 5;
constexpr float kWobbleHalf = 0.15f;
constexpr float kBigGrowSeconds = 0.25f;
constexpr float kBigShowSeconds = 1.9f;
constexpr float kSurpriseShowSeconds = 3;
constexpr float kSurpriseSpinSeconds = 0.5f;
constexpr float kSurpriseSpin = 720;

void play(const std::string& name) {
    // An empty name plays nothing, so a card or pair sound can be left out.
    if (!name.empty()) engine::AudioEngine::shared().playEffect(name);
}

}  // namespace

MemoryGameCore::MemoryGameCore(const Rules& rules) : rules_(rules) {
    addBackground(rules.backgroundZ);
    addCat(kCatZ);
}

// The cards are dealt on entry, before the title and buttons are added; the higher z of those
// keeps them above the cards.
void MemoryGameCore::onEnter() {
    LettersGameFrame::onEnter();
    deal();
    addTitle(rules_.englishTitle, rules_.titleKey);
    addTitleBar();
    addButtons();
}

void MemoryGameCore::onExit() {
    LettersGameFrame::onExit();
    cards_.clear();
}

// Open and matched are separate flags because resolveTurn may clear the open flag of cards that
// are already matched.
bool MemoryGameCore::isOpen(const MenuItemSpriteScale* card) { return card->gameFlag1; }

bool MemoryGameCore::isMatched(const MenuItemSpriteScale* card) { return card->gameFlag2; }

std::string MemoryGameCore::cardSound(int number) const { return LetterCards::letterName(number); }

void MemoryGameCore::turnCard(MenuItemSpriteScale*) {}

void MemoryGameCore::fillBigCard(engine::Sprite* big, int number) const {
    engine::Sprite* letter = engine::Sprite::create(LetterCards::letter(number, LetterCards::capsChosen()));
    const engine::Size& size = big->getContentSize();
    letter->setPosition(size.width / 2, size.height / 2);
    // As a child of the big card, the letter grows, moves and shrinks with it.
    big->addChild(letter, kBigLetterZ, kBigLetterTag);
}

std::string MemoryGameCore::pairSound(int number) const { return LetterCards::letterName(number); }

// Fills rows of four from the left, going down. For 1024 by 768, a is 302, so the columns stand at
// x = 454, 594, 734 and 874. With a rowLiftDivisor of 2 the first row is at y = 768 - 219 - 151 =
// 398 and the next at 233.
Vec2 MemoryGameCore::slotPosition(int slot) const {
    const float W = visibleSize().width, H = visibleSize().height;
    const int a = static_cast<int>((W - 420) * 0.5f);
    const int column = slot % kColumns, row = slot / kColumns;
    const float x = 2 * a - 150 + kColumnStep * column;
    const float y =
        static_cast<int>(H - static_cast<int>((H - 330) * 0.5f) - a / rules_.rowLiftDivisor) - kRowStep * row;
    return Vec2(x, y);
}

MenuItemSpriteScale* MemoryGameCore::addCard(const std::string& picture, int number, int slot) {
    MenuItemSpriteScale* card =
        MenuItemSpriteScale::itemWithFiles(picture, picture, this, &MemoryGameCore::btnTappedCard);
    card->setScale(kCardScale);
    card->setTag(number);
    card->setPosition(slotPosition(slot));
    engine::Menu* menu = engine::Menu::create({card});
    // Each card has its own menu, kept at the origin so that the card's position is its place in
    // the layer.
    menu->setPosition(0, 0);
    addChild(menu, 0);
    cards_.emplace_back(card);
    return card;
}

void MemoryGameCore::deal() {
    const std::vector<int> slots = CardDeal::memorySlots(CardDeal::memoryNumbers());
    // The list holds card numbers and k is the place on the board.
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) addCard("card-back.png", slots[k], k);
}

engine::Sprite* MemoryGameCore::addFace(MenuItemSpriteScale* card) const {
    engine::Sprite* face = engine::Sprite::create(LetterCards::face(card->getTag()));
    const engine::Size& size = card->getContentSize();
    face->setPosition(size.width / 2, size.height / 2);
    card->addChild(face);
    // Remembered so that flipCardsBack can take the face off again.
    card->pictureSlot1 = face;
    return face;
}

// While the board is locked a tap does nothing at all. A tap on an open card only repeats its
// sound and does not count, so a card cannot be paired with itself.
void MemoryGameCore::btnTappedCard(engine::Ref* sender) {
    auto* card = dynamic_cast<MenuItemSpriteScale*>(sender);
    if (!card || locked_) return;
    const int number = card->getTag();
    play(cardSound(number));
    if (isOpen(card)) return;

    turnCard(card);
    card->gameFlag1 = true;
    ++openCount_;
    (openCount_ == 1 ? firstNumber_ : secondNumber_) = number;
    play("cardflip.mp3");

    // A surprise card tapped first completes its pair alone: its partner is marked open too and
    // the turn counts as two cards.
    if (openCount_ == 1 && number == LetterCards::kSurprise) {
        for (const auto& c : cards_)
            if (c->getTag() == LetterCards::kSurprise) c->gameFlag1 = true;
        openCount_ = 2;
        secondNumber_ = LetterCards::kSurprise;
    }
    if (openCount_ == 2)
        resolveTurn(card);
    else
        wobble(card);
}

void MemoryGameCore::resolveTurn(MenuItemSpriteScale* tapped) {
    // After 5 and then 27, card 5 loses its open flag and the first number becomes 27, so the
    // comparison below sees a right pair.
    if (secondNumber_ == LetterCards::kSurprise) {
        // The surprise card chosen second takes the turn: only the two surprise cards stay open.
        for (const auto& c : cards_) c->gameFlag1 = c->getTag() == LetterCards::kSurprise;
        standUnmatchedCards();
        firstNumber_ = LetterCards::kSurprise;
    }
    openCount_ = 0;
    if (firstNumber_ == secondNumber_)
        rightPair(tapped);
    else
        wrongPair();
    // Cleared only now, because rightPair still reads firstNumber_.
    firstNumber_ = secondNumber_ = 0;
}

void MemoryGameCore::rightPair(MenuItemSpriteScale* tapped) {
    const int number = firstNumber_;
    const bool surprise = number == LetterCards::kSurprise;
    play("magic.mp3");
    // Open flags of earlier pairs stay set, so their places sparkle again with every pair.
    for (const auto& c : cards_) {
        if (!isOpen(c.get())) continue;
        LettersBurst::add(this, "little_stars.plist", c->getPosition(), kStarsZ);
        markMatched(c.get());
        c->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    }
    if (surprise) {
        // Closes a card that was opened before the surprise card. The surprise pair is already
        // marked matched above, so it keeps its faces while it shrinks.
        flipCardsBack(0);
        play(LetterCards::surpriseSound());
    }
    // The last pair starts the send-off instead of the usual cat reaction and pair sound.
    if (allMatched()) {
        if (rules_.quietSendOff)
            getCat()->allDoneGoToSkyDelay();
        else
            getCat()->allDoneGoToSky();
        scheduleOnce(&LettersGameFrame::winGame, rules_.winDelay);
    } else {
        getCat()->runAnimation(Vesk_Cat::kRightSoon);
        play(pairSound(number));
    }
    showBigCard(tapped, number, surprise);
    const engine::Size& v = visibleSize();
    LettersBurst::add(this, "star.plist", Vec2(v.width / 2, v.height / 2), kBigCardZ);
}

// Only the wobble stops at once. The faces stay visible for kUnlockDelay, and the lock keeps a
// third card from being opened meanwhile.
void MemoryGameCore::wrongPair() {
    if (rules_.wrongReactionDelay > 0)
        scheduleOnce(&MemoryGameCore::delayWrong, rules_.wrongReactionDelay);
    else
        delayWrong(0);
    locked_ = true;
    scheduleOnce(&MemoryGameCore::flipCardsBack, kUnlockDelay);
    standUnmatchedCards();
}

// Grows a copy of the card's face from the tapped place to the centre. A usual pair takes 0.25 +
// 1.9 + 0.25 = 2.4 seconds; the surprise card takes 0.25 + 3 + 0.5 = 3.75 and leaves with two full
// turns.
void MemoryGameCore::showBigCard(MenuItemSpriteScale* tapped, int number, bool surprise) {
    const engine::Size& v = visibleSize();
    engine::Sprite* big = engine::Sprite::create(LetterCards::face(number));
    big->setPosition(tapped->getPosition());
    big->setScale(0);
    addChild(big, kBigCardZ);
    fillBigCard(big, number);

    auto* arrive = engine::Spawn::create(engine::ScaleTo::create(kBigGrowSeconds, 1),
                                         engine::MoveTo::create(kBigGrowSeconds, Vec2(v.width / 2, v.height / 2)));
    if (!surprise) {
        big->runAction(engine::Sequence::create(arrive, engine::DelayTime::create(kBigShowSeconds),
                                                engine::ScaleTo::create(kBigGrowSeconds, 0)));
        return;
    }
    big->runAction(
        engine::Sequence::create(arrive, engine::DelayTime::create(kSurpriseShowSeconds),
                                 engine::Spawn::create(engine::ScaleTo::create(kSurpriseSpinSeconds, 0),
                                                       engine::RotateBy::create(kSurpriseSpinSeconds, kSurpriseSpin))));
    LettersBurst::add(this, "surprise.plist", Vec2(v.width / 4, v.height / 2), kBigCardZ);
    LettersBurst::add(this, "surprise.plist", Vec2(3 * v.width / 4, v.height / 2), kBigCardZ);
}

// Runs from the timer after a wrong pair and directly from rightPair for the surprise. It also
// lifts the lock.
void MemoryGameCore::flipCardsBack(float) {
    locked_ = false;
    for (const auto& c : cards_) {
        if (isMatched(c.get())) continue;
        for (engine::RefPtr<engine::Node>* slot : {&c->pictureSlot1, &c->pictureSlot2, &c->pictureSlot3}) {
            // Taken off the card before the reset, which drops the pointer needed to reach it.
            // Slots that hold no picture are skipped.
            if (*slot) (*slot)->removeFromParent();
            slot->reset();
        }
        c->gameFlag1 = false;
    }
}

void MemoryGameCore::delayWrong(float) { getCat()->runAnimation(Vesk_Cat::kWrong); }

void MemoryGameCore::standUnmatchedCards() {
    for (const auto& c : cards_) {
        if (isMatched(c.get())) continue;
        c->stopAllActions();
        // The wobble can be stopped at any angle, so the card is set straight by hand.
        c->setRotation(0);
    }
}

bool MemoryGameCore::allMatched() const {
    for (const auto& c : cards_)
        if (!isMatched(c.get())) return false;
    return true;
}

// Starts at -5 degrees and swings by +10 and then -10, so every round of 0.3 seconds ends where it
// began and the card does not drift.
void MemoryGameCore::wobble(MenuItemSpriteScale* card) {
    card->setRotation(-kWobble);
    card->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(kWobbleHalf, 2 * kWobble), engine::RotateBy::create(kWobbleHalf, -2 * kWobble))));
}

void MemoryGameCore::markMatched(MenuItemSpriteScale* card) {
    card->gameFlag2 = true;
    // A matched card takes no more taps, even while it is still shrinking.
    card->setEnabled(false);
}
