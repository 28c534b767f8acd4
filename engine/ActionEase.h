/*
 * Wraps an interval action so that it changes pace but keeps its length. ActionEase does the
 * running, and each concrete class adds only a curve with its create() and clone(). EaseRateAction
 * and EaseElastic sit between them to hold the one parameter their curves need. Back and elastic
 * curves leave [0, 1] on the way, so the inner action, which may itself be an ease, has to cope
 * with such values.
 */
#pragma once
#include "engine/Action.h"

namespace engine {

// Runs an interval action on a reshaped time: update(t) passes ease(t) on. Every curve keeps
// 0 → 0 and 1 → 1 exactly, so the eased action still ends on its exact end value.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    // Null when the ease was made without an action.
    ActionInterval* getInnerAction() const { return inner_.get(); }
    // The eased time for t, for callers that ease their own values.
    float ease(float t) const { return t == 0 || t == 1 ? t : curve(t); }

protected:
    explicit ActionEase(ActionInterval* action);
    // Reached through ease(), which handles exactly 0 and 1 itself, so a curve may be slightly off
    // at its ends. t can still lie outside [0, 1] when one ease drives another.
    virtual float curve(float t) const = 0;
    // May be null, so starting, updating, stopping and cloning each test it first.
    RefPtr<ActionInterval> inner_;
};

// Curves with a rate (a rate of 0 or less is taken as 1). Outside [0, 1] (fed by an overshooting ease) time passes through unchanged,
// as a fractional power of a negative number has no value.
class EaseRateAction : public ActionEase {
public:
    // The rate in use, which is 1 if the one passed in was rejected.
    float getRate() const { return rate_; }

protected:
    EaseRateAction(ActionInterval* action, float rate);
    // Greater than 0 once the constructor has run; EaseOut divides by it.
    float rate_;
};

// t^rate
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn(ActionInterval* action, float rate) : EaseRateAction(action, rate) {}
    EaseIn* clone() const override;

protected:
    float curve(float t) const override;
};

// t^(1/rate)
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut(ActionInterval* action, float rate) : EaseRateAction(action, rate) {}
    EaseOut* clone() const override;

protected:
    float curve(float t) const override;
};

// (2t)^rate / 2 for the first half, mirrored for the second.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut(ActionInterval* action, float rate) : EaseRateAction(action, rate) {}
    EaseInOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Starts at rest and gathers speed along a quarter of a cosine wave; at half time it has covered
// about 0.29 of the way.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}
    EaseSineIn* clone() const override;

protected:
    float curve(float t) const override;
};

// Starts at full speed and slows to rest; at half time it has covered about 0.71 of the way.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    explicit EaseSineOut(ActionInterval* action) : ActionEase(action) {}
    EaseSineOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Slow at both ends and fastest in the middle, with half the way covered at half time.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    explicit EaseSineInOut(ActionInterval* action) : ActionEase(action) {}
    EaseSineInOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Hardly moves at first and then rushes: only about 0.03 of the way is covered at half time.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);
    explicit EaseExponentialIn(ActionInterval* action) : ActionEase(action) {}
    EaseExponentialIn* clone() const override;

protected:
    float curve(float t) const override;
};

// The reverse of EaseExponentialIn: about 0.97 of the way is covered at half time, and the rest is
// a slow settling.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    explicit EaseExponentialOut(ActionInterval* action) : ActionEase(action) {}
    EaseExponentialOut* clone() const override;

protected:
    float curve(float t) const override;
};

// The exponential-in curve at half size up to 0.5, then the exponential-out curve for the rest.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);
    explicit EaseExponentialInOut(ActionInterval* action) : ActionEase(action) {}
    EaseExponentialInOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Pulls back before going (overshoot 1.70158).
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    explicit EaseBackIn(ActionInterval* action) : ActionEase(action) {}
    EaseBackIn* clone() const override;

protected:
    float curve(float t) const override;
};

// Runs past the end by about a tenth and comes back, so the inner action sees values up to about
// 1.1.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    explicit EaseBackOut(ActionInterval* action) : ActionEase(action) {}
    EaseBackOut* clone() const override;

protected:
    float curve(float t) const override;
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    explicit EaseBackInOut(ActionInterval* action) : ActionEase(action) {}
    EaseBackInOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Spring-like curves; `period` is the length of one swing in units of the action's time.
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return period_; }

protected:
    // A period of 0 or less, or NaN, becomes 0.3, as the curves divide by it.
    EaseElastic(ActionInterval* action, float period) : ActionEase(action), period_(period > 0 ? period : 0.3f) {}
    float period_;
};

// Swings around 0 that grow until the last one carries it to 1. With period 0.3 the value at t =
// 0.85 is about -0.35.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    EaseElasticIn(ActionInterval* action, float period) : EaseElastic(action, period) {}
    EaseElasticIn* clone() const override;

protected:
    float curve(float t) const override;
};

// Shoots past 1 early and swings around it with shrinking size. With period 0.3 the value at t =
// 0.15 is about 1.35.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut(ActionInterval* action, float period) : EaseElastic(action, period) {}
    EaseElasticOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Swings grow up to the middle and die away after it. The curve runs on doubled time, so a period
// of 0.3 makes a swing last 0.15 of the duration.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticInOut(ActionInterval* action, float period) : EaseElastic(action, period) {}
    EaseElasticInOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Small hops that grow before the final run to 1; for t in [0, 1] the value stays within [0, 1].
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    explicit EaseBounceIn(ActionInterval* action) : ActionEase(action) {}
    EaseBounceIn* clone() const override;

protected:
    float curve(float t) const override;
};

// Reaches 1 at about 0.36 of the time, then falls back three times by less and less: to 0.75,
// 0.9375 and about 0.98.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    explicit EaseBounceOut(ActionInterval* action) : ActionEase(action) {}
    EaseBounceOut* clone() const override;

protected:
    float curve(float t) const override;
};

// Bounces away from the start in the first half and against the end in the second, meeting at 0.5.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    explicit EaseBounceInOut(ActionInterval* action) : ActionEase(action) {}
    EaseBounceInOut* clone() const override;

protected:
    float curve(float t) const override;
};

}  // namespace engine
