#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The hub's strip of set cards under one finger: the strip follows the finger at 2.75 times
// its movement; a release wraps it within its copies and, after a drag, snaps it on in the
// drag's direction to the next card; a touch that never became a drag is a tap on the card
// it began on, which grows while pressed. Points are design units of the hub's inner layer.
class HubStrip {
public:
    struct Tappable {
        engine::Sprite* card;
        std::function<void()> open;
    };

    static constexpr float kCardStep = 725;
    // The eight cards' width: the copies stand this far to either side of the main cards.
    static constexpr float kCycle = 8 * kCardStep;
    static constexpr float kDragFactor = 2.75f;
    static constexpr float kDragDistance = 30;
    static constexpr float kTapScale = 1.1f;
    static constexpr float kGrowDelay = 0.03f;
    static constexpr float kScaleTime = 0.18f;
    static constexpr float kSnapTime = 0.3f;
    static constexpr float kSnapEaseRate = 2;

    // The strip and the cards are nodes of the hub, which owns this.
    HubStrip(engine::Node* strip, std::vector<Tappable> tappables);

    // Claims the finger unless another one is already down.
    bool began(int finger, const engine::Vec2& p);
    void moved(int finger, const engine::Vec2& p);
    void ended(int finger, const engine::Vec2& p);
    // A cancelled touch wraps and snaps as a release does, but opens nothing.
    void cancelled(int finger, const engine::Vec2& p);

    // The strip positions at which a card stands in the middle, from 5075 down to -10150.
    static const std::vector<float>& snapTable();
    // The release's jump by the copies' offset; each test runs once.
    static float wrap(float x);
    // Where a drag's release carries the strip, strictly past x in the drag's direction.
    static std::optional<float> snapTarget(float x, bool fingerMovedLeft);

    bool isDragged() const { return dragged_; }
    int getRaiseCounter() const { return raiseCounter_; }

private:
    static constexpr int kNoFinger = -1;
    static constexpr int kNoCard = -1;

    void release(const engine::Vec2& p, bool mayOpen);
    // Every card grown past its rest scale and running nothing shrinks back.
    void shrinkGrownCards();
    void stopCards();

    engine::Node* strip_;
    std::vector<Tappable> tappables_;
    engine::Vec2 startPoint_;
    engine::Vec2 lastPoint_;
    bool dragged_ = false;
    int finger_ = kNoFinger;
    // The tappable card the touch began on, the only one its tap may open.
    int touched_ = kNoCard;
    int raiseCounter_ = 0;
};
