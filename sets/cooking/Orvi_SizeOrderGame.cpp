/*
 * Plays the sorting of five sizes by swapping. onEnter() deals the sizes onto the slots, landing()
 * looks for a partner for the dropped piece, landed() exchanges the two homes and schedules
 * checkForWin(). partner_ carries the choice from landing() to landed(). A piece's scale tells its
 * size and its startPoint tells its home, so both must stay true for the win check to work.
 */
#include "sets/cooking/Orvi_SizeOrderGame.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_DragSprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/GamePictures.h"
#include "shell/PlayLayer.h"

namespace {

constexpr float kSwapSeconds = 0.15f;

// The held piece's move, the partner's move and the way home after a refused drop all last
// kSwapSeconds.
const DragRules kRules{&PieceDrag::nearCentre,
                       0,
                       DragRules::WrongWhen::Always,
                       {DragStep::move(kSwapSeconds)},
                       0,
                       false,
                       {DragChoices::SecondFinger::Declined, DragChoices::StartPoint::Kept, std::nullopt,
                        {std::nullopt, false, kSwapSeconds}, DragChoices::Cancel::LetGo, false}};

// Biggest first.
constexpr std::array<float, Orvi_SizeOrderGame::kPieces> kSizes = {0.8f, 0.65f, 0.5f, 0.32f, 0.2f};
constexpr int kPictures = 6;
constexpr int kHintZ = 255;
// The hint's distance below the design area's top edge, over the play layer's offset.
constexpr float kHintBelowTop = 100 + 41;
constexpr float kDesignHeight = 640;
constexpr float kDropBoxMargin = 50;

// Scales are floats, so they are compared with a tolerance. The closest two sizes, 0.32 and 0.2,
// lie 0.12 apart and cannot be confused.
bool sameSize(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// From the piece's current place: its drawn picture, 50 wider on either side.
engine::Rect dropBox(const DragPiece& piece) {
    // The margin is not scaled, so small pieces stay easy to hit. A 200 by 200 picture at scale
    // 0.5 on (394, 345) gives x from 294 to 494 and y from 295 to 395.
    const engine::Size& size = piece.getContentSize();
    const float scale = piece.getScale();
    const engine::Vec2& at = piece.getPosition();
    return {at.x - size.width * 0.5f * scale - kDropBoxMargin, at.y - size.height * 0.5f * scale,
            size.width * scale + 2 * kDropBoxMargin, size.height * scale};
}

}  // namespace

const std::array<engine::Vec2, Orvi_SizeOrderGame::kPieces>& Orvi_SizeOrderGame::slotPoints() {
    static const std::array<engine::Vec2, kPieces> slots = {
        engine::Vec2(212, 345), engine::Vec2(394, 345), engine::Vec2(576, 345), engine::Vec2(758, 345),
        engine::Vec2(940, 345)};
    return slots;
}

Orvi_SizeOrderGame::Orvi_SizeOrderGame(const Orvi_SizeOrder& order)
    : DragGame(Orvi_Games::frame(), order.question, kRules), order_(order) {}

// kSizes runs from big to small, so the smallest-first game reads it from the end: slot 0 wants
// kSizes[4], which is 0.2.
float Orvi_SizeOrderGame::rightSize(int slot) const {
    return kSizes[static_cast<size_t>(order_.biggestFirst ? slot : kPieces - 1 - slot)];
}

void Orvi_SizeOrderGame::onEnter() {
    DragGame::onEnter();
    const std::string picture = Orvi_Utilities::append("arrange", Orvi_Games::draw(kPictures) + 1, ".png");
    // Five different draws from 0 to 4 form a permutation, so each size is dealt exactly once.
    const std::vector<int> sizes =
        DrawAgain::distinct(kPieces, [] { return Orvi_Games::draw(kPieces); }, 0, kPieces - 1, "arrange sizes");
    for (int k = 0; k < kPieces; ++k) {
        Orvi_DragSprite* piece = Orvi_DragSprite::itemWithSpriteFrameName1(picture);
        piece->setScale(kSizes[static_cast<size_t>(sizes[static_cast<size_t>(k)])]);
        drag().add(this, piece, slotPoints()[static_cast<size_t>(k)]);
    }
    PlayLayer* layer = playLayer();
    // Without a play layer the offset counts as 0 and the hint stands at 640 - 141 = 499.
    const float top = (layer ? layer->getPositionY() : 0) + kDesignHeight - kHintBelowTop;
    GamePictures::add(this, order_.hint, engine::Vec2(576, top), kHintZ);
    // A sorted deal is broken by exchanging the first and third pieces. Their homes must change
    // along with their positions, because the win check reads only the homes.
    if (checkIfAlreadyWon()) {
        DragPiece* first = drag().pieces()[0].get();
        DragPiece* third = drag().pieces()[2].get();
        const engine::Vec2 at = first->getPosition();
        first->setPosition(third->getPosition());
        third->setPosition(at);
        std::swap(first->startPoint, third->startPoint);
    }
    addFrame(order_.title);
}

int Orvi_SizeOrderGame::slotAt(const engine::Vec2& point) {
    // Slots stand 182 apart and kOnSlot is 20, so a point can match one slot at most.
    for (int slot = 0; slot < kPieces; ++slot)
        if (point.distance(slotPoints()[static_cast<size_t>(slot)]) < kOnSlot) return slot;
    return -1;
}

bool Orvi_SizeOrderGame::checkIfAlreadyWon() const {
    for (const engine::RefPtr<DragPiece>& piece : drag().pieces()) {
        const int slot = slotAt(piece->getPosition());
        // A piece off the slots is passed over here, while sortedByHomes() counts it as unsorted.
        if (slot >= 0 && !sameSize(piece->getScale(), rightSize(slot))) return false;
    }
    return true;
}

bool Orvi_SizeOrderGame::sortedByHomes() const {
    for (const engine::RefPtr<DragPiece>& piece : drag().pieces()) {
        const int slot = slotAt(piece->startPoint);
        if (slot < 0 || !sameSize(piece->getScale(), rightSize(slot))) return false;
    }
    return true;
}

// Runs 0.05 s after a swap, while the partner's 0.15 s move is still under way, so it judges homes
// instead of positions. Unscheduling first makes it a single check per swap.
void Orvi_SizeOrderGame::checkForWin(float) {
    unschedule(&Orvi_SizeOrderGame::checkForWin);
    if (!sortedByHomes()) return;
    for (const engine::RefPtr<DragPiece>& piece : drag().pieces()) sparkle(piece.get());
    finishGame();
}

bool Orvi_SizeOrderGame::swaps(const DragPiece& held, const DragPiece& other) const {
    // The held piece takes the other's home: biggest first, it moves right only when it is the
    // smaller of the two and left only when it is the bigger; smallest first the other way round.
    const bool movesRight = other.startPoint.x >= held.startPoint.x;
    // Both comparisons are strict, so the held piece, which landing() also meets in the list,
    // never swaps with itself. Each accepted swap puts an out-of-order pair right, so the row only
    // gets nearer to sorted and no dead end arises.
    const bool smaller = held.getScale() < other.getScale();
    const bool bigger = held.getScale() > other.getScale();
    if (order_.biggestFirst) return movesRight ? smaller : bigger;
    return movesRight ? bigger : smaller;
}

std::optional<engine::Vec2> Orvi_SizeOrderGame::landing(const PieceDrag& drag, DragPiece* held, const engine::Vec2&) {
    // Clears the choice of an earlier drop, so landed() cannot act on an old partner.
    partner_ = nullptr;
    const engine::Rect mine = dropBox(*held);
    for (const engine::RefPtr<DragPiece>& other : drag.pieces()) {
        engine::AudioEngine::shared().playEffect("pop.mp3");
        if (mine.intersectsRect(dropBox(*other)) && swaps(*held, *other)) {
            partner_ = other.get();
            // The partner's home, not its current position, which may still be changing.
            return other->startPoint;
        }
    }
    return std::nullopt;
}

void Orvi_SizeOrderGame::landed(DragPiece* held) {
    if (!partner_) return;
    // The move must be created before the homes are exchanged; afterwards held->startPoint would
    // be the partner's own old home.
    partner_->runAction(engine::EaseOut::create(engine::MoveTo::create(kSwapSeconds, held->startPoint), PieceDrag::kEaseRate));
    std::swap(held->startPoint, partner_->startPoint);
    partner_ = nullptr;
    schedule(&Orvi_SizeOrderGame::checkForWin, kCheckAfter);
}
