/*
 * Runs an outgoing and an incoming scene side by side until the motion ends. start enters the
 * incoming scene and begins the motion, whose last step calls finish; that retires the outgoing
 * scene and hands the incoming one to the director. If the transition is itself replaced first,
 * onExit and cleanup take both scenes along.
 */
#include "engine/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

TransitionScene::TransitionScene(float duration, Scene* incoming) : in_(incoming), duration_(std::max(0.0f, duration)) {
    if (!incoming) log("Transition: no incoming scene");
}

void TransitionScene::start(Scene* outgoing) {
    out_ = outgoing;
    Node::onEnter();
    if (in_) in_->onEnter();
    startMotion();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    // The calls below may drop the last other reference to this transition.
    RefPtr<TransitionScene> keep(this);
    if (out_) {
        if (out_->isRunning()) out_->onExit();
        out_->cleanup();
        // Released here so that a later visit or cleanup no longer reaches it.
        out_.reset();
    }
    if (in_) {
        in_->setPosition(0, 0);
        in_->onEnterTransitionDidFinish();
    }
    unscheduleAllSelectors();
    Node::onExit();
    Director::shared().finishTransition(this, in_.get());
}

void TransitionScene::onExit() {
    // Replaced before it finished: both scenes leave with it.
    if (out_ && out_->isRunning()) out_->onExit();
    if (in_ && in_->isRunning()) in_->onExit();
    Node::onExit();
}

void TransitionScene::cleanup() {
    if (out_) out_->cleanup();
    if (in_) in_->cleanup();
    Node::cleanup();
}

void TransitionScene::visit(Renderer& r, const AffineTransform& parentToWorld, float parentOpacity) {
    // Outgoing first, so the incoming scene is drawn over it.
    if (out_) out_->visit(r, parentToWorld, parentOpacity);
    if (in_) in_->visit(r, parentToWorld, parentOpacity);
}

TransitionMoveInT* TransitionMoveInT::create(float duration, Scene* incoming) {
    return makeAutoreleased<TransitionMoveInT>(duration, incoming);
}

void TransitionMoveInT::startMotion() {
    float height = Director::shared().getWinSize().height;
    if (in_) in_->setPosition(0, height);
    if (duration_ <= 0) {
        finish();
        return;
    }
    // Shared, so copies of the callback advance the same clock.
    auto elapsed = std::make_shared<float>(0.0f);
    schedule(CallbackKey("transition"), [this, elapsed, height](float dt) {
        *elapsed += dt;
        float t = std::min(1.0f, *elapsed / duration_);
        // Summed frame times can land a hair short of the duration; the tolerance avoids an extra
        // frame.
        if (*elapsed + 1e-4f >= duration_) t = 1;
        // Eased out: fast at first, settling at the top of the window.
        float eased = std::sqrt(t);
        // With height 640, a quarter of the duration gives sqrt(0.25) = 0.5, so y is already 320.
        if (in_) in_->setPosition(0, height * (1 - eased));
        if (t >= 1) finish();
    }, 0);
}

}  // namespace engine
