/*
 * Turns one finger's touch into either a drag of the strip or a tap on a card. began claims the
 * finger, marks the card under it and halts a snap still running; moved shifts the strip and
 * decides whether the touch has become a drag; ended and cancelled both finish in release, which
 * wraps the strip, then snaps it or opens the marked card. finger_, touched_ and dragged_ carry
 * the touch between these calls, and events from other fingers are ignored.
 */
#include "shell/HubStrip.h"

#include <cmath>

#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

// A release left of this jumps right by the copies' offset; one right of kWrapHigh then jumps left.
constexpr float kWrapLow = -5000;
constexpr float kWrapHigh = 25;

bool contains(const engine::Sprite* card, const engine::Vec2& q) {
    const engine::Size& size = card->getContentSize();
    const engine::Vec2& at = card->getPosition();
    return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height).containsPoint(q);
}

bool busy(const engine::Node* node) { return node->numberOfRunningActions() > 0; }

}  // namespace

HubStrip::HubStrip(engine::Node* strip, std::vector<Tappable> tappables)
    : strip_(strip), tappables_(std::move(tappables)) {}

const std::vector<float>& HubStrip::snapTable() {
    static const std::vector<float> table = [] {
        std::vector<float> positions;
        for (int step = 7; step >= -14; --step) positions.push_back(step * kCardStep);
        return positions;
    }();
    return table;
}

float HubStrip::wrap(float x) {
    if (x < kWrapLow) x += kCycle;
    if (x > kWrapHigh) x -= kCycle;
    return x;
}

// The table runs downwards, so scanning from the front finds the nearest position left of x, and
// from the back the nearest to its right. From -100 a leftward drag gives -725 and a rightward one
// 0; a strip exactly on a position moves a whole card on. Beyond the last position there is no
// target.
std::optional<float> HubStrip::snapTarget(float x, bool fingerMovedLeft) {
    const std::vector<float>& table = snapTable();
    if (fingerMovedLeft) {
        for (float position : table)
            if (position < x) return position;
    } else {
        for (auto it = table.rbegin(); it != table.rend(); ++it)
            if (*it > x) return *it;
    }
    return std::nullopt;
}

bool HubStrip::began(int finger, const engine::Vec2& p) {
    if (finger_ != kNoFinger) return false;
    finger_ = finger;
    const engine::Vec2 q(p.x - strip_->getPositionX(), p.y);
    touched_ = kNoCard;
    for (size_t i = 0; i < tappables_.size(); ++i) {
        if (!contains(tappables_[i].card, q)) continue;
        touched_ = static_cast<int>(i);
        engine::Sprite* card = tappables_[i].card;
        // A card still growing or shrinking keeps its action but is marked all the same, so it can
        // open.
        if (!busy(card)) {
            strip_->reorderChild(card, ++raiseCounter_);
            card->runAction(engine::Sequence::create(engine::DelayTime::create(kGrowDelay),
                                                     engine::ScaleTo::create(kScaleTime, kTapScale)));
        }
        break;
    }
    startPoint_ = lastPoint_ = p;
    dragged_ = false;
    strip_->stopAllActions();
    return true;
}

void HubStrip::moved(int finger, const engine::Vec2& p) {
    if (finger != finger_) return;
    if (p.distance(startPoint_) > kDragDistance) {
        // Stopping the cards once, as the drag starts, ends a grow still waiting or running;
        // repeating it on later moves would cut off the shrink begun below.
        if (!dragged_) stopCards();
        dragged_ = true;
        shrinkGrownCards();
    }
    strip_->setPositionX(strip_->getPositionX() + kDragFactor * (p.x - lastPoint_.x));
    engine::log("POM : %f", strip_->getPositionX());
    lastPoint_ = p;
}

void HubStrip::ended(int finger, const engine::Vec2& p) {
    if (finger == finger_) release(p, true);
}

void HubStrip::cancelled(int finger, const engine::Vec2& p) {
    if (finger == finger_) release(p, false);
}

void HubStrip::release(const engine::Vec2& p, bool mayOpen) {
    finger_ = kNoFinger;
    engine::log("POS : %f", strip_->getPositionX());
    strip_->setPositionX(wrap(strip_->getPositionX()));
    if (dragged_) {
        // Truncated to whole units: a finger ending less than one unit left of its start gives 0
        // and counts as moved right.
        const int d = static_cast<int>(startPoint_.x - p.x);
        if (std::optional<float> target = snapTarget(strip_->getPositionX(), d > 0))
            strip_->runAction(engine::EaseOut::create(
                engine::MoveTo::create(kSnapTime, engine::Vec2(*target, strip_->getPositionY())), kSnapEaseRate));
    } else if (mayOpen && touched_ != kNoCard) {
        // Only the card under the finger opens: a neighbour still shrinking from an earlier
        // touch, or a second card, must not open a set of its own.
        tappables_[static_cast<size_t>(touched_)].open();
    }
    // This runs after open(), so the callback must leave this object and its cards alive.
    touched_ = kNoCard;
    // Comes before the shrink, which skips busy cards and would leave one caught mid-grow
    // enlarged.
    stopCards();
    shrinkGrownCards();
}

void HubStrip::stopCards() {
    for (const Tappable& tappable : tappables_) tappable.card->stopAllActions();
}

void HubStrip::shrinkGrownCards() {
    for (const Tappable& tappable : tappables_)
        if (tappable.card->getScale() > 1 && !busy(tappable.card))
            tappable.card->runAction(engine::ScaleTo::create(kScaleTime, 1));
}
