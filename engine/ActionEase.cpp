/*
 * Reshapes the time of an inner action. The ease keeps the clock: its step() runs
 * ActionInterval::step(), which calls update(t), and that passes ease(t) to the inner action's
 * update(). The inner action is started and stopped with the ease but never stepped, so its own
 * elapsed time plays no part. Below the shared base, each curve is a pure function of t and of its
 * rate or period.
 */
#include "engine/ActionEase.h"

#include <cmath>

#include "engine/ActionsStepScope.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595. The in-out curve halves its result, so it needs the larger constant to keep a dip
// of about 0.1, as the plain back curve has.
constexpr float kBackInOutOvershoot = 1.70158f * 1.525f;

bool outside(float t) { return t < 0 || t > 1; }

// Four parabolas with one steepness, each reaching 1 at its ends; subtracting from t centres the
// later ones on their low points 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t
// becomes about -0.045, and the result is 0.015625 + 0.75 = 0.765625.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

// The duration is copied here, so a later setDuration() on the inner action does not change the
// ease. A null action gives duration 0, and the ease then finishes at its first step.
ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action ? action->getDuration() : 0), inner_(action) {
    if (!action) log("ActionEase: null action; the ease does nothing");
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action needs its target before the first update(), as its own step() is not used.
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::step(float dt) {
    ActionStepScope scope(this);
    ActionInterval::step(dt);
}

void ActionEase::update(float t) {
    if (inner_) inner_->update(ease(t));
}

void ActionEase::stop() {
    // The inner action stops first, while the ease still has its target.
    if (inner_) inner_->stop();
    ActionInterval::stop();
}

EaseRateAction::EaseRateAction(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {
    // Written as a negated test so that NaN is caught too. A rate of 0 would make EaseOut divide
    // by zero.
    if (!(rate > 0)) {
        log("ActionEase: rate %g is not positive; using 1", static_cast<double>(rate));
        rate_ = 1;
    }
}

// Rate curves

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return makeAutoreleased<EaseIn>(action, rate); }
// The inner action is cloned as well, so the two eases do not share its running state. A null
// inner action stays null in the copy. The other clone() methods here follow the same pattern.
EaseIn* EaseIn::clone() const { return create(inner_ ? inner_->clone() : nullptr, rate_); }
// With rate 2, t = 0.5 gives 0.25.
float EaseIn::curve(float t) const { return outside(t) ? t : std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return makeAutoreleased<EaseOut>(action, rate); }
EaseOut* EaseOut::clone() const { return create(inner_ ? inner_->clone() : nullptr, rate_); }
// The inverse of EaseIn at the same rate: with rate 2, t = 0.25 gives 0.5.
float EaseOut::curve(float t) const { return outside(t) ? t : std::pow(t, 1 / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return makeAutoreleased<EaseInOut>(action, rate); }
EaseInOut* EaseInOut::clone() const { return create(inner_ ? inner_->clone() : nullptr, rate_); }
// With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 gives 1 - 0.125 = 0.875.
float EaseInOut::curve(float t) const {
    if (outside(t)) return t;
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

// Sine

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return makeAutoreleased<EaseSineIn>(action); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseSineIn::curve(float t) const { return 1 - std::cos(t * kPi / 2); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return makeAutoreleased<EaseSineOut>(action); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseSineOut::curve(float t) const { return std::sin(t * kPi / 2); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return makeAutoreleased<EaseSineInOut>(action); }
EaseSineInOut* EaseSineInOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseSineInOut::curve(float t) const { return -0.5f * (std::cos(kPi * t) - 1); }

// Exponential

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return makeAutoreleased<EaseExponentialIn>(action);
}
EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
// At t = 0 the formula gives 2^-10, about 0.001, not 0. ease() answers 0 and 1 itself, which hides
// this small jump.
float EaseExponentialIn::curve(float t) const { return std::pow(2.0f, 10 * (t - 1)); }

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return makeAutoreleased<EaseExponentialOut>(action);
}
EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
// Here the gap is at the end: the formula reaches only about 0.999 at t = 1, and ease() supplies
// the exact 1.
float EaseExponentialOut::curve(float t) const { return 1 - std::pow(2.0f, -10 * t); }

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return makeAutoreleased<EaseExponentialInOut>(action);
}
EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseExponentialInOut::curve(float t) const {
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
}

// Back

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return makeAutoreleased<EaseBackIn>(action); }
EaseBackIn* EaseBackIn::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
// Negative while t is below s / (s + 1), about 0.63; the lowest value is about -0.1, near t =
// 0.42.
float EaseBackIn::curve(float t) const {
    const float s = kBackOvershoot;
    return t * t * ((s + 1) * t - s);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return makeAutoreleased<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseBackOut::curve(float t) const {
    const float s = kBackOvershoot;
    // Moves t to [-1, 0], so the formula is the back-in curve turned around: t = 0.5 gives about
    // 1.088 where EaseBackIn gives -0.088.
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return makeAutoreleased<EaseBackInOut>(action); }
EaseBackInOut* EaseBackInOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseBackInOut::curve(float t) const {
    const float s = kBackInOutOvershoot;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return t * t * ((s + 1) * t + s) / 2 + 1;
}

// Elastic

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return makeAutoreleased<EaseElasticIn>(action, period);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_ ? inner_->clone() : nullptr, period_); }
float EaseElasticIn::curve(float t) const {
    // A quarter period of phase shift puts the sine at -1 when the shifted t is 0, so the curve
    // arrives at 1.
    const float s = period_ / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period_);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return makeAutoreleased<EaseElasticOut>(action, period);
}
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_ ? inner_->clone() : nullptr, period_); }
float EaseElasticOut::curve(float t) const {
    // The same quarter period makes this curve leave from 0: at t = 0 the sine is -1, and adding 1
    // cancels it.
    const float s = period_ / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period_) + 1;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return makeAutoreleased<EaseElasticInOut>(action, period);
}
EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_ ? inner_->clone() : nullptr, period_); }
float EaseElasticInOut::curve(float t) const {
    const float s = period_ / 4;
    // t now runs from -1 to 1, and both branches give 0.5 at the middle, so the halves join
    // without a jump.
    t = 2 * t - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period_);
    return 0.5f * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period_) + 1;
}

// Bounce

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) { return makeAutoreleased<EaseBounceIn>(action); }
EaseBounceIn* EaseBounceIn::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
// EaseBounceOut run backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
float EaseBounceIn::curve(float t) const { return 1 - bounceOut(1 - t); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return makeAutoreleased<EaseBounceOut>(action); }
EaseBounceOut* EaseBounceOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseBounceOut::curve(float t) const { return bounceOut(t); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) { return makeAutoreleased<EaseBounceInOut>(action); }
EaseBounceInOut* EaseBounceInOut::clone() const { return create(inner_ ? inner_->clone() : nullptr); }
float EaseBounceInOut::curve(float t) const {
    // Each half squeezes a whole bounce curve into half the time and half the height: t = 0.25
    // gives (1 - 0.765625) * 0.5, about 0.117.
    if (t < 0.5f) return (1 - bounceOut(1 - 2 * t)) * 0.5f;
    return bounceOut(2 * t - 1) * 0.5f + 0.5f;
}

}  // namespace engine
