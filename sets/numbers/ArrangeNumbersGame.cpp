/*
 * Runs a number-line puzzle: a start card is given, the next numbers are dragged into empty slots
 * in order, and the finished line is counted aloud. The constructor lays out the board, and
 * dropped() sends each card to rightDrop() or wrongDrop(). Filling the last slot leads through
 * lineComplete() to the timed countNumbers() and then endGame(). slots_ holds the open places with
 * the next one in front, cards_ the unplaced cards, and chain_ the line so far; counting moves
 * cards from chain_ back to cards_, where removeLists() still reaches them.
 */
#include "sets/numbers/ArrangeNumbersGame.h"

#include <cmath>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersDifficulty.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/FreeSlots.h"
#include "shell/GameOverlay.h"
#include "shell/Pulse.h"

namespace {

constexpr int kLowBase = 10;
constexpr int kHighBase = 20;

void play(const char* effect) { engine::AudioEngine::shared().playEffect(effect); }

DragPiecesProfile dragOf(const ArrangeNumbersProfile& profile) {
    return DragPiecesProfile::numbers(profile.scale, profile.liftScale);
}

// Compares by address and returns right after erasing, because the erase makes the iterator
// invalid. A sprite that is not in the list changes nothing.
template <class List>
void removeFrom(List& list, const engine::Sprite* sprite) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == sprite) {
            list.erase(it);
            return;
        }
}

}  // namespace

// The values fill the profile by position, so their order must follow the struct's fields. One row
// height and three x offsets make three places for cards.
ArrangeNumbersProfile ArrangeNumbersProfile::threeInARow(int first, const char* picture, const char* englishQuestion,
                                                         const char* questionKey, const char* englishSound,
                                                         const char* otherSound) {
    return {3,
            first,
            2,
            -280,
            75,
            160,
            1,
            1.2f,
            1.15f,
            picture,
            0.5f,
            0,
            0.8f,
            75,
            {165},
            std::nullopt,
            {-180, 0, 180},
            5,
            1.25f,
            0.5f,
            std::nullopt,
            englishQuestion,
            questionKey,
            englishSound,
            otherSound};
}

ArrangeNumbersGame::ArrangeNumbersGame(int gameId, const ArrangeNumbersProfile& profile)
    : DragPieces(SetId::Numbers, gameId, dragOf(profile)), profile_(profile) {
    const bool bit = (engine::Random::arc4random() & 1) != 0;
    // With a first number of 1 the line starts at 1 on normal difficulty, and otherwise at 11 or
    // 21 as the random bit falls.
    const int base = NumbersDifficulty::isNormal() ? 0 : bit ? kHighBase : kLowBase;
    start_ = base + profile.first;
    const engine::Size& size = visibleSize();
    const engine::Vec2 p(size.width / 2 + profile.startFromMiddleX, size.height / 2 + profile.startAboveMiddle);

    startCard_ = engine::Sprite::create(Sulo_Utilities::append("sq", start_, ".png"));
    startCard_->setScale(profile.scale);
    startCard_->setPosition(p);
    addChild(startCard_, 0, start_);
    chain_.emplace_back(startCard_);

    small_ = engine::Sprite::create(profile.picture);
    small_->setScale(profile.smallScale);
    // The picture's right edge ends pictureGap left of the start card's centre: at scale 0.5 a
    // picture 200 wide has its own centre 50 further out.
    small_->setPosition(p.x - profile.smallScale * small_->getContentSize().width / 2 - profile.pictureGap,
                        p.y - profile.smallBelow);
    addChild(small_);

    for (int i = 1; i <= profile.slots; ++i) {
        engine::Sprite* slot = engine::Sprite::create("sq-empty.png");
        slot->setScale(profile.scale);
        slot->setPosition(p.x + profile.slotStep * static_cast<float>(i), p.y);
        // The tag is the number the slot waits for, and dropped() compares it with the card's: a
        // start of 11 and a step of 2 give 13, 15 and 17.
        addChild(slot, 0, start_ + profile.step * i);
        slots_.emplace_back(slot);
    }
    pulseNextSlot();

    large_ = engine::Sprite::create(profile.picture);
    large_->setScale(profile.largeScale);
    large_->setFlipX(true);
    large_->setPosition(
        slots_.back()->getPositionX() + profile.largeScale * large_->getContentSize().width / 2 + profile.pictureGap,
        p.y);
    addChild(large_);

    std::vector<engine::Vec2> places;
    // When wholeLeftOfMiddle is set, the fraction is cut off: a width of 1023 and an offset of 200
    // give 311, not 311.5.
    const float left =
        profile.wholeLeftOfMiddle ? std::trunc(size.width / 2 - *profile.wholeLeftOfMiddle) : size.width / 2;
    for (float y : profile.placeRows)
        for (float x : profile.placeXs) places.emplace_back(left + x, y);
    FreeSlots free(static_cast<int>(places.size()));
    for (int j = 1; j <= profile.slots; ++j) {
        // Each place is handed out once, so a profile needs at least as many places as slots.
        const int place = free.take([&] { return engine::Random::arc4randomBelow(static_cast<int>(places.size())); },
                                    "ArrangeNumbersGame places");
        const int number = start_ + profile.step * j;
        DragPiece* card =
            addPiece(Sulo_Utilities::append("sq", number, ".png"), places[static_cast<size_t>(place)], number);
        card->setScale(profile.scale);
        cards_.emplace_back(card);
    }
}

void ArrangeNumbersGame::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion(profile_.englishQuestion, profile_.questionKey);
}

void ArrangeNumbersGame::startGameSound(float) { NumbersWords::say(profile_.englishSound, profile_.otherSound); }

void ArrangeNumbersGame::pulseNextSlot() {
    if (slots_.empty()) return;
    engine::Sprite* next = slots_.front().get();
    next->stopAllActions();
    next->runAction(Pulse::forever(kPulseSeconds, profile_.pulseScale, profile_.scale));
}

// A z above the lifts the drag has counted, and higher on each call: while lifts() stays at 5 and
// countLifts_ starts from 0, the calls give 6, 7 and 8.
int ArrangeNumbersGame::nextLift() { return drag().lifts() + ++countLifts_; }

void ArrangeNumbersGame::dropped(DragPiece* card, const engine::Vec2&) {
    // Only the front slot is open. The right card on a later slot, clear of the front one, goes
    // home just like a later card dropped on the front slot.
    engine::Sprite* next = slots_.empty() ? nullptr : slots_.front().get();
    if (next && card->getTag() == next->getTag() && card->getBoundingBox().intersectsRect(next->getBoundingBox()))
        rightDrop(card);
    else
        wrongDrop(card);
    play("click.mp3");
}

void ArrangeNumbersGame::rightDrop(DragPiece* card) {
    // Keeps the slot alive after it leaves the list and its parent, since its position and actions
    // are still used.
    const engine::RefPtr<engine::Sprite> slot = slots_.front();
    slots_.erase(slots_.begin());
    removeFrom(cards_, card);
    chain_.emplace_back(card);
    takeOut(card);
    card->setPosition(slot->getPosition());
    NumbersWords::sayNumber(card->getTag());
    slot->setVisible(false);
    slot->stopAllActions();
    slot->removeFromParent();
    card->stopAllActions();
    card->setScale(profile_.scale);
    if (GameOverlay* overlay = getOverlay()) overlay->particle(card->getPosition());
    play("magic.mp3");
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    if (!slots_.empty()) {
        pulseNextSlot();
        return;
    }
    lineComplete();
}

void ArrangeNumbersGame::lineComplete() {
    reorderChild(small_, kSmallZPerLift * nextLift());
    small_->runAction(engine::MoveTo::create(
        profile_.walkSeconds, engine::Vec2(large_->getPositionX() - kWalkStopsShort, large_->getPositionY())));
    done_ = true;
    close();
    schedule(&ArrangeNumbersGame::countNumbers, kFirstCountAfter);
}

void ArrangeNumbersGame::wrongDrop(DragPiece* card) {
    NumbersWords::sayNumber(card->getTag());
    glideHome(card);
    scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
}

void ArrangeNumbersGame::countNumbers(float) {
    // Unscheduled here and scheduled again below, so the first wait, kFirstCountAfter, gives way
    // to countEvery for the remaining cards. With three slots the count runs four times, as the
    // start card is counted too.
    unschedule(&ArrangeNumbersGame::countNumbers);
    if (chain_.empty()) return;
    const engine::RefPtr<engine::Sprite> card = chain_.front();
    reorderChild(card.get(), nextLift());
    NumbersWords::sayNumber(card->getTag());
    card->runAction(Pulse::once(kPulseSeconds, profile_.pulseScale, profile_.scale));
    chain_.erase(chain_.begin());
    cards_.push_back(card);
    engine::log("COUNT : %i", static_cast<int>(chain_.size()));
    if (!chain_.empty()) {
        schedule(&ArrangeNumbersGame::countNumbers, profile_.countEvery);
        return;
    }
    // The last count cuts the walk short if it is still under way.
    small_->stopAllActions();
    if (profile_.endAfter > 0)
        scheduleOnce(&ArrangeNumbersGame::endGame, profile_.endAfter);
    else
        endGame(0);
}

void ArrangeNumbersGame::endGame(float) {
    const engine::Size& size = visibleSize();
    if (GameOverlay* overlay = getOverlay()) {
        overlay->preFinalAnswer();
        overlay->particle(engine::Vec2(size.width / 2, size.height / 2));
    }
    if (profile_.endScales) {
        play("magic.mp3");
        small_->setScale(profile_.endScales->first);
        large_->setScale(profile_.endScales->second);
    }
    // The two pictures are in none of the lists, so they stay and meet around the middle once the
    // numbers are gone.
    removeLists();
    small_->setPosition(size.width / 2 - kMeetFromMiddle, size.height / 2 - kSmallBelowAtEnd);
    large_->setPosition(size.width / 2 + kMeetFromMiddle, size.height / 2);
}

// Takes the sprites off the screen but leaves the lists as they are, so the loops are not
// disturbed and the RefPtrs keep their hold.
void ArrangeNumbersGame::removeLists() {
    for (auto* list : {&slots_, &cards_, &chain_})
        for (const engine::RefPtr<engine::Sprite>& sprite : *list) sprite->removeFromParent();
}
