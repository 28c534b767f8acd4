/*
 * Turns frame steps into progress: an interval action maps its elapsed time to update(t), and an
 * instant action sends update(1) at its first step.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kSlack = 1e-4f;  // float frame steps: 60 of 1/60 s must reach 1 s
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    finished_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1;
    // A duration of 0 skips the division and finishes at the first step.
    if (duration_ > 0 && elapsed_ + kSlack < duration_) t = std::max(0.0f, elapsed_ / duration_);
    if (t >= 1) finished_ = true;
    update(t);
}

bool ActionInterval::isDone() const { return finished_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace engine
