/*
 * Plays an animation by turning the action's progress into a frame index. Starting finds the
 * sprite and saves its current frame, each update picks a frame from the elapsed time, and
 * stopping puts the saved frame back if the restore flag was set at the start.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

// The float slack ActionInterval allows at its end: a frame due at 0.25 s shows on step 15.
constexpr float kSlack = 1e-4f;

Animation* orEmpty(Animation* a) {
    if (a) return a;
    log("Animate: null animation; nothing to show");
    return Animation::create();
}

float totalDuration(const Animation* a) { return a->getDuration() * static_cast<float>(a->getLoops()); }

}  // namespace

Animate* Animate::create(Animation* animation) { return makeAutoreleased<Animate>(animation); }

Animate::Animate(Animation* animation) : ActionInterval(0), animation_(orEmpty(animation)) {
    // The base starts with duration 0 because the length is known only once a null animation has
    // been replaced. It is fixed here: 4 frames at 0.25 s with 2 loops give 2 s.
    duration_ = totalDuration(animation_.get());
}

Animate* Animate::clone() const { return create(animation_.get()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    restorePending_ = false;
    original_.reset();
    if (!sprite_) {
        if (target && !warnedNotSprite_) {
            warnedNotSprite_ = true;
            log("Animate: the target is not a sprite; the animation does nothing");
        }
        return;
    }
    original_ = sprite_->getSpriteFrame();
    restorePending_ = animation_->getRestoreOriginalFrame();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty() || animation_->getLoops() == 0) return;
    const size_t n = frames.size();
    const float delay = animation_->getDelayPerUnit();
    const float loopLength = animation_->getDuration();
    const float time = t * duration_;
    size_t index = n - 1;
    // Within the slack of the end the index stays at the last frame; otherwise fmod could wrap to
    // frame 0. With 4 frames at 0.25 s and 2 loops, time 1.3 leaves about 0.3 in the loop, so
    // index 1.
    if (t < 1 && delay > 0 && time + kSlack < duration_) {
        float inLoop = std::fmod(std::max(0.0f, time) + kSlack, loopLength);
        index = std::min(n - 1, static_cast<size_t>(inLoop / delay));
    }
    SpriteFrame* frame = frames[index].get();
    if (sprite_->getSpriteFrame() != frame) sprite_->setSpriteFrame(frame);
}

void Animate::stop() {
    // Must run before sprite_ and original_ are cleared; a second stop then finds no sprite and
    // restores nothing.
    if (sprite_ && restorePending_) sprite_->setSpriteFrame(original_.get());
    restorePending_ = false;
    original_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
