/*
 * Runs the turns of a pair game from tap to win. A tap that passes the checks goes to choose(),
 * and the second card of a try leads to pair() or mismatch(). What a card has been through is kept
 * in its two game flags, while busy_ and won_ shut out taps for the whole board. Two timers on the
 * game layer finish the work later: one ends the lock after a mismatch, the other ends the game.
 */
#include "shell/PairTurns.h"

#include <algorithm>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/GameOverlay.h"
#include "shell/OverlayGame.h"
#include "shell/Wiggle.h"

namespace {

const engine::CallbackKey& flipBackKey() {
    static const engine::CallbackKey key("PairTurns::flipCardsBack");
    return key;
}

const engine::CallbackKey& winKey() {
    static const engine::CallbackKey key("PairTurns::winGame");
    return key;
}

void play(const std::string& sound) {
    if (!sound.empty()) engine::AudioEngine::shared().playEffect(sound);
}

}  // namespace

PairTurns::PairTurns(OverlayGame* game, PairTurnsRules rules) : game_(game), rules_(std::move(rules)) {}

void PairTurns::add(MenuItemSpriteScale* card, int value) {
    card->setTag(value);
    cards_.emplace_back(card);
}

MenuItemSpriteScale* PairTurns::cardOf(engine::Ref* sender) const {
    for (const auto& card : cards_)
        if (card.get() == sender) return card.get();
    engine::log("%s: a tap on something that is no card of the game", rules_.what);
    return nullptr;
}

void PairTurns::tap(engine::Ref* sender) {
    MenuItemSpriteScale* card = cardOf(sender);
    // The chosen check keeps a second tap on the same card from pairing it with itself.
    if (!card || won_ || busy_ || isChosen(card) || isMatched(card)) return;
    choose(card);
}

void PairTurns::choose(MenuItemSpriteScale* card) {
    const int value = card->getTag();
    card->gameFlag1 = true;
    ++picked_;
    (picked_ == 1 ? firstValue_ : secondValue_) = value;
    play("cardflip.mp3");
    if (rules_.face) show(card, rules_.face(value));
    if (rules_.name) play(rules_.name(value));
    if (picked_ == 1) {
        Wiggle::start(card, Wiggle::kQuick);
        return;
    }
    // The count starts over before the outcome is handled, while both values stay until the
    // comparison is done.
    picked_ = 0;
    if (firstValue_ == secondValue_)
        pair();
    else
        mismatch();
    firstValue_ = secondValue_ = 0;
}

void PairTurns::pair() {
    GameOverlay* overlay = game_->getOverlay();
    for (const auto& card : cards_) {
        // Leaves just the two cards of this try: cards of earlier pairs keep their chosen flag
        // too, and the matched flag tells them apart.
        if (!isChosen(card.get()) || isMatched(card.get())) continue;
        if (overlay) overlay->particle(card->getPosition());
        card->gameFlag2 = true;
        // A press would grow a shrinking card back to its own size.
        card->setEnabled(false);
        card->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    }
    // Has to follow the loop, which sets the matched flags it reads. The sound and the win timer
    // below both depend on it.
    won_ = allMatched();
    if (rules_.pairSound == PairTurnsRules::PairSound::EveryPair || !won_) play("magic.mp3");
    feedback(rules_.praise, &GameOverlay::rightAnswer);
    if (won_) game_->scheduleOnce(winKey(), [this](float dt) { winGame(dt); }, kWinAfter);
}

void PairTurns::mismatch() {
    // Blocks taps until flipCardsBack() clears it, so no third card can join the two that are
    // showing.
    busy_ = true;
    feedback(rules_.correction, &GameOverlay::wrongAnswer);
    game_->scheduleOnce(flipBackKey(), [this](float dt) { flipCardsBack(dt); }, kLockSeconds);
    for (const auto& card : cards_) {
        if (isMatched(card.get())) continue;
        card->stopAllActions();
        // A card stopped in mid-wobble would otherwise stay tilted.
        card->setRotation(0);
    }
}

void PairTurns::flipCardsBack(float) {
    busy_ = false;
    for (const auto& card : cards_) {
        // The lock let no other card be chosen, so the unmatched chosen cards are the two of the
        // failed try.
        if (!isChosen(card.get()) || isMatched(card.get())) continue;
        card->gameFlag1 = false;
        if (rules_.face) show(card.get(), rules_.back);
    }
}

void PairTurns::winGame(float) {
    if (GameOverlay* overlay = game_->getOverlay()) overlay->preFinalAnswer();
}

bool PairTurns::allMatched() const {
    return std::all_of(cards_.begin(), cards_.end(), [](const auto& card) { return isMatched(card.get()); });
}

// A step with a delay becomes a timer on the overlay; without one it is called here with a time of
// 0. With no overlay the feedback is dropped and the turn goes on.
void PairTurns::feedback(const PairTurnsRules::Feedback& when, void (GameOverlay::*step)(float)) const {
    GameOverlay* overlay = game_->getOverlay();
    if (!when.given || !overlay) return;
    if (when.after > 0)
        overlay->scheduleOnce(step, when.after);
    else
        (overlay->*step)(0);
}

void PairTurns::show(MenuItemSpriteScale* card, const std::string& picture) const {
    engine::Texture2D* texture = engine::TextureCache::shared().addImage(picture);
    card->setNormalImage(engine::Sprite::createWithTexture(texture));
    card->setSelectedImage(engine::Sprite::createWithTexture(texture));
}
