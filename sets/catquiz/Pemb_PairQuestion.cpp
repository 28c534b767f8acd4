/*
 * Runs a find-the-pairs question from the deal to the last match. onEnter deals the cards, and
 * touchCard then opens one card per tap: the first is remembered, the second goes to closeTry,
 * which compares the picture numbers. Between a closed try and canPlayAgain touchAllowed_ is
 * false, so taps are ignored. A card's ID is its slot, and it indexes both cards_ and inPlay_;
 * subclasses change the looks through the virtual methods.
 */
#include "sets/catquiz/Pemb_PairQuestion.h"

#include <cmath>
#include <string>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "shell/PairDeal.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/Wiggle.h"

void Pemb_PairQuestion::onEnter() {
    Pemb_Question::onEnter();
    dealCards();
    scheduleOnce(&Pemb_PairQuestion::askQuestion, askDelay());
    // rand() % 2 + 1 gives 1 or 2; the title and the English sound both index with it minus 1, so
    // they match.
    titleVariant_ = profile_.variants ? engine::Random::rand() % 2 + 1 : 1;
    addTitle(profile_.englishTitles[titleVariant_ - 1], profile_.titleKey);
    addSpeaker(&Pemb_PairQuestion::askQuestion);
}

void Pemb_PairQuestion::onExit() {
    cards_ = {};
    firstCard_.reset();
    secondCard_.reset();
    Pemb_Question::onExit();
}

const PairQuestionProfile::Layout& Pemb_PairQuestion::layout() const {
    return profile_.layouts[static_cast<size_t>(getDifficulty())];
}

void Pemb_PairQuestion::dealCards() {
    const PairQuestionProfile::Layout& grid = layout();
    pairsToFind_ = grid.pairs;
    // Two cards per pair must fit the 12 places of cards_ and inPlay_, so a layout may have at
    // most 6 pairs.
    cardCount_ = 2 * grid.pairs;
    const std::vector<PairDeal::Slot> slots =
        PairDeal::slots(PairDeal::pictures(grid.pairs, profile_.lowestNumber, profile_.numberRange), cardCount_);
    for (int slot = 0; slot < cardCount_; ++slot) {
        const PairDeal::Slot& dealt = slots[static_cast<size_t>(slot)];
        Pemb_Card* card = makeCard(dealt.number, dealt.firstOfPair);
        card->setScale(grid.scale);
        card->setCardID(slot);
        card->setCardNumber(dealt.number);
        card->setPosition(slotPosition(slot));
        engine::Menu* menu = engine::Menu::create({card});
        menu->setPosition(0, 0);
        addChild(menu, kCardZ);
        cards_[static_cast<size_t>(slot)] = card;
        inPlay_[static_cast<size_t>(slot)] = true;
    }
}

engine::Vec2 Pemb_PairQuestion::slotPosition(int slot) const {
    const PairQuestionProfile::Layout& grid = layout();
    const engine::Vec2 first = Pemb_Utilities::point(grid.first.x, grid.first.y);
    const float spacing = std::trunc(grid.spacing / engine::Director::shared().getContentScaleFactor());
    const int column = slot % grid.columns, row = slot / grid.columns;
    // Rows run downwards, so y falls as the row grows. With 3 columns, slot 4 is column 1, row 1:
    // one spacing right of the first card and one below it.
    return engine::Vec2(std::trunc(first.x) + spacing * column, std::trunc(first.y) - spacing * row);
}

Pemb_Card* Pemb_PairQuestion::cardAt(int slot) const {
    return slot >= 0 && slot < cardCount_ ? cards_[static_cast<size_t>(slot)].get() : nullptr;
}

bool Pemb_PairQuestion::isInPlay(int slot) const {
    return slot >= 0 && slot < cardCount_ && inPlay_[static_cast<size_t>(slot)];
}

void Pemb_PairQuestion::askQuestion(float) {
    if (english())
        engine::AudioEngine::shared().playEffect(profile_.englishSounds[titleVariant_ - 1]);
    else
        engine::AudioEngine::shared().playEffect(Pemb_Utilities::localizedSound(profile_.sound));
}

void Pemb_PairQuestion::touchCard(engine::Ref* sender) {
    auto* card = engine::nodeCast<Pemb_Card>(dynamic_cast<engine::Node*>(sender), "pair card");
    if (!card || !acceptingAnswers_ || !touchAllowed_ || !isInPlay(card->getCardID())) return;
    openCard(card);
    if (!firstOpen_) {
        firstOpen_ = true;
        firstNumber_ = card->getCardNumber();
        firstSlot_ = card->getCardID();
        firstCard_ = card;
        return;
    }
    // The open card again: only its own look (a sound card replays its sound).
    if (card->getCardID() == firstSlot_) return;
    closeTry(card);
}

void Pemb_PairQuestion::openCard(Pemb_Card* card) {
    Wiggle::start(card, Wiggle::kSlow);
    flip(card);
}

void Pemb_PairQuestion::flip(Pemb_Card* card) {
    engine::Director::shared().drawScene();
    // The draw above comes first, so that frame still shows the card enabled.
    card->setEnabled(false);
    engine::AudioEngine::shared().playEffect("cardflip.mp3");
}

void Pemb_PairQuestion::closeTry(Pemb_Card* card) {
    secondCard_ = card;
    firstOpen_ = false;
    touchAllowed_ = false;
    if (card->getCardNumber() == firstNumber_) {
        // Found cards leave play before the re-arm, because restCard stops all actions and could
        // cut their fade short.
        inPlay_[static_cast<size_t>(firstSlot_)] = false;
        inPlay_[static_cast<size_t>(card->getCardID())] = false;
        ++pairsFound_;
        pairFound(firstCard_.get(), card);
        // The last pair returns without scheduling canPlayAgain, so touches stay blocked while the
        // base class ends the question. With 3 pairs this is the third match.
        if (pairsFound_ == pairsToFind_) {
            rightAnswer();
            acceptingAnswers_ = false;
            return;
        }
        playCorrectVoice();
        rightAnswerNotDone();
    } else {
        wrongAnswerNoShake();
    }
    scheduleOnce(&Pemb_PairQuestion::canPlayAgain, profile_.rearmDelay);
}

void Pemb_PairQuestion::pairFound(Pemb_Card* first, Pemb_Card* second) {
    for (Pemb_Card* card : {first, second}) {
        engine::FiniteTimeAction* fade = engine::FadeTo::create(kPairFadeSeconds, 0);
        // The bursts start at once; only the fade waits for pairFadeDelay.
        card->runAction(profile_.pairFadeDelay > 0
                            ? engine::Sequence::create(engine::DelayTime::create(profile_.pairFadeDelay), fade)
                            : fade);
        addChild(burst("star.plist", card->getPosition()), profile_.burstZ);
    }
}

void Pemb_PairQuestion::canPlayAgain(float) {
    // endTry runs while touches are still blocked, so a subclass can still use the cards of the
    // try before a new one begins.
    endTry();
    touchAllowed_ = true;
    for (int slot = 0; slot < cardCount_; ++slot)
        if (inPlay_[static_cast<size_t>(slot)]) restCard(cards_[static_cast<size_t>(slot)].get());
}

void Pemb_PairQuestion::restCard(Pemb_Card* card) {
    card->stopAllActions();
    // Stopping a wiggle midway may leave the card tilted, so the rotation is set back.
    card->setRotation(0);
    card->setEnabled(true);
}

Pemb_Card* Pemb_PairQuestion::newCard(const std::string& frame, bool withDisabled) {
    // Each call makes a new sprite, since a node can have only one parent.
    auto picture = [&frame] { return engine::Sprite::createWithSpriteFrameName(frame); };
    return Pemb_Card::cardWithSprite(picture(), picture(), withDisabled ? picture() : nullptr,
                                     static_cast<Pemb_PairQuestion*>(this), &Pemb_PairQuestion::touchCard);
}

void Pemb_PairQuestion::showFrame(Pemb_Card* card, const char* frame) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::shared().spriteFrameByName(frame);
    // The result of the cast is tested so that an image the card lacks is skipped.
    for (engine::Node* image : {card->getNormalImage(), card->getSelectedImage(), card->getDisabledImage()})
        if (auto* sprite = engine::nodeCast<engine::Sprite>(image, "pair card picture")) sprite->setSpriteFrame(picture);
}
