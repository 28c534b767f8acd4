/*
 * Deals pairs of values into slots and keeps the cards and their in-play flags in parallel arrays
 * indexed by slot, which is also the card's id. Taps arrive at touchCard, where playing_ and
 * inputOpen_ decide whether they count and firstChosen_ tells a first tap from a second. A first
 * tap only records the card's number and slot; a second goes to judge, which either ends the game
 * or schedules canPlayAgain to reopen the board.
 */
#include "shell/PairCardGame.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "shell/FlipCard.h"
#include "shell/GameHost.h"
#include "shell/PairDeal.h"
#include "shell/Wiggle.h"

namespace {

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

// The rules are held by reference, so they must outlive the game.
PairCardGame::PairCardGame(const GameFrameProfile& frame, const PairCardRules& rules)
    : GameFrame(frame, rules.question), rules_(rules) {}

void PairCardGame::onEnter() {
    GameFrame::onEnter();
    playing_ = true;
    inputOpen_ = true;
    firstChosen_ = false;
    deal();
    if (rules_.askBeforeTitle) askQuestion();
    addTitle(rules_.title);
    addSpeaker();
    if (!rules_.askBeforeTitle) askQuestion();
}

void PairCardGame::deal() {
    const PairCardLayout& grid = layout();
    // The clamp keeps every slot inside the fixed arrays: a layout asking for 10 pairs gets 8,
    // which fill all 16 places.
    pairsNeeded_ = std::clamp(grid.pairs, 0, kMostCards / 2);
    cardCount_ = 2 * pairsNeeded_;
    matchedPairs_ = 0;
    // A draw masked to a power of two (random & 7, random & (count − 1)) is the same number as its
    // remainder, so one deal serves every game.
    const std::vector<PairDeal::Slot> slots =
        PairDeal::slots(PairDeal::pictures(pairsNeeded_, rules_.lowestValue, rules_.valueRange), cardCount_);
    std::set<int> seen;
    for (int slot = 0; slot < cardCount_; ++slot) {
        const int value = slots[static_cast<size_t>(slot)].number;
        // insert reports true only for a value not seen before, so slots holding 3, 5, 3 pass
        // true, true, false.
        addCard(slot, value, seen.insert(value).second, grid);
    }
}

void PairCardGame::addCard(int slot, int value, bool firstOfValue, const PairCardLayout& grid) {
    const PairCardLook look = rules_.look(value, firstOfValue);
    FlipCard* card = newCard(engine::Sprite::createWithSpriteFrameName(look.normal),
                             engine::Sprite::createWithSpriteFrameName(look.selected));
    card->setIsColor(true);
    card->setScale(grid.scale);
    card->setCardID(slot);
    // Slot 6 lands in column 2, row 1: two column steps right of the first card and one row step
    // below it.
    card->setPosition(grid.first.x + static_cast<float>(slot % kColumns) * grid.columnStep,
                      grid.first.y - static_cast<float>(slot / kColumns) * grid.rowStep);
    card->setFileName(look.face);
    card->setCardNumber(value);
    card->setSoundFile(look.sound);
    cards_[static_cast<size_t>(slot)] = card;
    inPlay_[static_cast<size_t>(slot)] = true;
    engine::Menu* menu = engine::Menu::create({card});
    menu->setPosition(0, 0);
    addChild(menu, kCardZ);
}

FlipCard* PairCardGame::cardAt(int slot) const {
    return slot >= 0 && slot < cardCount_ ? cards_[static_cast<size_t>(slot)] : nullptr;
}

bool PairCardGame::isInPlay(int slot) const {
    return slot >= 0 && slot < cardCount_ && inPlay_[static_cast<size_t>(slot)];
}

void PairCardGame::touchCard(engine::Ref* sender) {
    auto* card = engine::nodeCast<FlipCard>(dynamic_cast<engine::Node*>(sender), "pair card");
    if (!card || !playing_ || !inputOpen_) return;
    if (rules_.saysCard && !card->getSoundFile().empty()) play(card->getSoundFile());
    card->flip(true);
    Wiggle::start(card, Wiggle::kSlow);
    // Draws a frame at once, so the turned card is on screen before a second tap is judged.
    engine::Director::shared().drawScene();
    // A card left enabled could be tapped again as its own partner, and its number would match
    // itself.
    card->setEnabled(false);
    play(rules_.tapSound);
    if (!firstChosen_) {
        firstChosen_ = true;
        firstNumber_ = card->getCardNumber();
        firstIndex_ = card->getCardID();
        return;
    }
    judge(card);
}

void PairCardGame::judge(FlipCard* second) {
    firstChosen_ = false;
    // No new first card can be chosen during the wait, so canPlayAgain never resets a half-made
    // pair.
    inputOpen_ = false;
    GameHost* feedback = host();
    if (second->getCardNumber() == firstNumber_) {
        FlipCard* first = cardAt(firstIndex_);
        // Both cards must leave play here because the fade takes 0.3 s, longer than the 0.2 s
        // wait: canPlayAgain would otherwise stop it midway and enable them again.
        inPlay_[static_cast<size_t>(firstIndex_)] = false;
        inPlay_[static_cast<size_t>(second->getCardID())] = false;
        fadeOut(second);
        fadeOut(first);
        ++matchedPairs_;
        if (feedback) {
            feedback->particle(second);
            feedback->particle(first);
        }
        if (matchedPairs_ == pairsNeeded_) {
            finishGame();
            playing_ = false;
            // Returning before the timer is scheduled leaves the board closed after the last pair.
            return;
        }
        if (feedback) feedback->rightAnswer(1);
    } else if (feedback) {
        feedback->wrongAnswer(1);
    }
    scheduleOnce(&PairCardGame::canPlayAgain, kPlayAgainAfter);
}

void PairCardGame::fadeOut(FlipCard* card) const {
    engine::FiniteTimeAction* fade = engine::FadeTo::create(kFadeSeconds, 0);
    card->runAction(rules_.fadeDelay > 0
                        ? engine::Sequence::create({engine::DelayTime::create(rules_.fadeDelay), fade})
                        : fade);
}

void PairCardGame::canPlayAgain(float) {
    inputOpen_ = true;
    for (int slot = 0; slot < cardCount_; ++slot) {
        if (!inPlay_[static_cast<size_t>(slot)]) continue;
        FlipCard* card = cards_[static_cast<size_t>(slot)];
        if (rules_.turnsFaceDown) card->flip(false);
        // Ends the wiggle begun by the tap; the rotation is then zeroed because the wiggle may
        // stop at a tilt.
        card->stopAllActions();
        card->setRotation(0);
        card->setEnabled(true);
    }
}
