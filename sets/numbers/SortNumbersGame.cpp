/*
 * Deals nine number pictures and three boxes in the constructor, then judges each release in
 * dropped(). Pictures and boxes carry their number as tag, and equal tags make a match. A right
 * drop goes on to rightDrop(), which takes the picture out and asks getItems() whether others
 * remain; when none do, the final answer is prepared.
 */
#include "sets/numbers/SortNumbersGame.h"

#include <algorithm>
#include <cmath>

#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/numbers/NumbersWords.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/GameOverlay.h"

namespace {

constexpr int kItemsPerNumber = 3;

void play(const char* effect) { engine::AudioEngine::shared().playEffect(effect); }

// The nine places, the upper row left to right, then the lower one.
std::vector<engine::Vec2> itemPlaces(const engine::Size& size) {
    // Five places above and four below make nine, three for each number; the lower row is shifted
    // by 100 to sit between the upper places.
    const float middle = size.width / 2;
    std::vector<engine::Vec2> places;
    for (float x : {-400.f, -200.f, 0.f, 200.f, 400.f}) places.emplace_back(middle + x, size.height - 200);
    for (float x : {-300.f, -100.f, 100.f, 300.f}) places.emplace_back(middle + x, size.height - 350);
    return places;
}

}  // namespace

SortNumbersGame::SortNumbersGame(int gameId, const SortNumbersProfile& profile)
    : DragPieces(SetId::Numbers, gameId, DragPiecesProfile::numbers(kItemScale, std::nullopt, kHitFactor)) {
    const int highest = profile.highest;
    const auto draw = [highest] { return engine::Random::arc4randomBelow(highest) + 1; };
    numbers_ = DrawAgain::distinct(kNumbers, draw, 1, highest, "SortNumbersGame numbers");
    // Draws over the full range again but accepts only values already in numbers_, so the result
    // is the same three numbers in a new order. numbers_ must be filled first.
    const std::vector<int> order = DrawAgain::distinct(
        kNumbers, draw, [this](int v) { return std::find(numbers_.begin(), numbers_.end(), v) != numbers_.end(); }, 1,
        highest, "SortNumbersGame box order");

    const std::vector<engine::Vec2> places = itemPlaces(visibleSize());
    for (size_t i = 0; i < places.size(); ++i) {
        // With numbers 2, 5 and 7, the upper row reads 2 5 7 2 5 and the lower one 7 2 5 7.
        const int number = numbers_[i % kNumbers];
        DragPiece* item = addPiece(Sulo_Utilities::append("ci", number, ".png"), places[i], number);
        item->setScale(kItemScale);
    }

    // Truncation keeps the boxes on whole coordinates: a width of 1025 gives 257, so they stand at
    // 257, 507 and 757.
    const float left = std::trunc(visibleSize().width / 2 - kBoxesLeftOfMiddle);
    for (size_t i = 0; i < order.size(); ++i) {
        engine::Sprite* box = engine::Sprite::create(Sulo_Utilities::append(profile.boxPrefix, order[i], ".png"));
        box->setPosition(left + kBoxStep * static_cast<float>(i), box->getContentSize().height / 2 + kBoxAboveBottom);
        addChild(box, 0, order[i]);
        boxes_.push_back(box);
    }
}

void SortNumbersGame::onEnter() {
    DragPieces::onEnter();
    if (GameOverlay* overlay = getOverlay()) overlay->setGameQuestion("Sort these numbers.", "sort_numbers");
}

void SortNumbersGame::startGameSound(float) { NumbersWords::say("game10.mp3", "sort_number.mp3"); }

std::vector<DragPiece*> SortNumbersGame::getItems() const {
    std::vector<DragPiece*> items;
    for (const engine::RefPtr<DragPiece>& item : pieces())
        if (item->draggable) items.push_back(item.get());
    return items;
}

void SortNumbersGame::dropped(DragPiece* item, const engine::Vec2&) {
    engine::Sprite* box = nearest(boxes_, item->getPosition());
    // Tested before the number is spoken, so a mere tap brings no speech, click or correction.
    if (item->getPosition().distance(item->startPoint) < kTapDistance) {
        glideHome(item);
        return;
    }
    NumbersWords::sayNumber(item->getTag());
    // The nearest box must also overlap the picture: a release close to the right box but not
    // touching it counts as wrong.
    if (box && box->getTag() == item->getTag() && box->getBoundingBox().intersectsRect(item->getBoundingBox())) {
        rightDrop(item, box);
    } else {
        glideHome(item);
        scheduleOnOverlay(&GameOverlay::wrongAnswer, kReactionDelay);
    }
    play("click.mp3");
}

void SortNumbersGame::rightDrop(DragPiece* item, engine::Sprite* box) {
    // Has to come before the getItems() test below, which must no longer count this picture or the
    // last drop would not end the game.
    takeOut(item);
    item->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    scheduleOnOverlay(&GameOverlay::rightAnswer, kReactionDelay);
    play("magic.mp3");
    GameOverlay* overlay = getOverlay();
    if (!getItems().empty()) {
        if (overlay) overlay->particle(item->getPosition());
        return;
    }
    if (overlay) {
        overlay->particle(box->getPosition());
        overlay->preFinalAnswer();
    }
}
