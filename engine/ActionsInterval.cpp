/*
 * Changes one property of a node over time: position, scale, rotation, opacity, colour or
 * visibility. startWithTarget() runs the base version, then reads the node's present value;
 * update() works out the new value from that start, the end and t alone, so skipped frames do no
 * harm and changes made to the property meanwhile are overwritten. The To actions keep a given
 * end, while the By actions work theirs out at each start, which lets repeated runs build on each
 * other. Clones are made from the creation parameters, not from the state of a run.
 */
#include "engine/ActionsInterval.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN fails the comparison too and becomes 0.
float nonNegative(float d) { return d > 0 ? d : 0; }

// a + (b − a) · 1 is not always b in float; the end must be exact.
float lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
// The test for 1 is exact: an ease that overshoots, say to t = 1.1, goes on past b.
Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return t == 1 ? b : Vec2(lerp(a.x, b.x, t), lerp(a.y, b.y, t)); }

// Overshooting eases can leave 0..255; clamp instead of wrapping.
uint8_t toByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 255) return 255;
    // Adding a half rounds to the nearest value: 127.5 becomes 128. As v is below 255 here, the
    // sum stays under 256 and fits.
    return static_cast<uint8_t>(v + 0.5f);
}

uint8_t lerpByte(uint8_t a, uint8_t b, float t) { return t == 1 ? b : toByte(lerp(a, b, t)); }

Color3B lerpColor(const Color3B& a, const Color3B& b, float t) {
    return {lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t)};
}

// Takes an int so that a sum outside the byte range arrives whole and is clamped before it is
// narrowed.
uint8_t clampChannel(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

void applyScale(Node* n, float x, float y) {
    if (x == y) {
        n->setScale(x);  // the virtual setter, for nodes that forward their scale
    } else {
        n->setScaleX(x);
        n->setScaleY(y);
    }
}

}  // namespace

// MoveTo

MoveTo* MoveTo::create(float duration, const Vec2& position) { return makeAutoreleased<MoveTo>(duration, position); }
MoveTo::MoveTo(float duration, const Vec2& position) : ActionInterval(nonNegative(duration)), end_(position) {}
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so that in a sequence the move begins where the
    // action before it left the node.
    if (target) start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(start_, end_, t));
}

// MoveBy

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return makeAutoreleased<MoveBy>(duration, delta); }
MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(nonNegative(duration)), delta_(delta) {}
MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

// The end is fixed here for the whole run. Repeated with a delta of 5 from x = 10, the first run
// ends at 15 and the next, started afresh, at 20.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(lerp(start_, end_, t));
}

// ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) { return makeAutoreleased<ScaleTo>(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}
ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(nonNegative(duration)), endX_(scaleX), endY_(scaleY) {}
ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) applyScale(target_, lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

// ScaleBy

ScaleBy* ScaleBy::create(float duration, float factor) { return makeAutoreleased<ScaleBy>(duration, factor, factor); }
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}
ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(nonNegative(duration)), factorX_(factorX), factorY_(factorY) {}
ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

// The factors multiply the scale found at the start: 2 with a factor of 1.5 ends at 3, and a scale
// of 0 stays 0.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

void ScaleBy::update(float t) {
    if (target_) applyScale(target_, lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

// RotateTo

RotateTo* RotateTo::create(float duration, float degrees) { return makeAutoreleased<RotateTo>(duration, degrees); }
RotateTo::RotateTo(float duration, float degrees) : ActionInterval(nonNegative(duration)), end_(degrees) {}
RotateTo* RotateTo::clone() const { return create(duration_, end_); }

// Picks the shorter way round. From 350 to 10 the remainder is -340, which becomes +20; from 10 to
// 350 it is 340, which becomes -20. Exactly half a turn keeps its sign.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getRotation();
    float diff = std::fmod(end_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
}

void RotateTo::update(float t) {
    // The way from 350 to 10 runs up to 370, so the last update sets the requested 10, the same
    // angle, and the stored rotation does not grow from run to run.
    if (target_) target_->setRotation(t == 1 ? end_ : start_ + diff_ * t);
}

// RotateBy

RotateBy* RotateBy::create(float duration, float degrees) { return makeAutoreleased<RotateBy>(duration, degrees); }
RotateBy::RotateBy(float duration, float degrees) : ActionInterval(nonNegative(duration)), delta_(degrees) {}
RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

// The angle is not reduced here, so a delta of 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getRotation();
    end_ = start_ + delta_;
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(lerp(start_, end_, t));
}

// Fades

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }
FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(nonNegative(duration)), end_(opacity) {}
FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getOpacity();
}

// Works from the stored start and not from the current opacity, so byte rounding does not add up
// over the frames.
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }
// The duration is all a copy needs, since create() takes nothing else.
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(duration_); }

// Tints

TintTo* TintTo::create(float duration, const Color3B& color) { return makeAutoreleased<TintTo>(duration, color); }
TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return makeAutoreleased<TintTo>(duration, Color3B(r, g, b));
}
TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(nonNegative(duration)), end_(color) {}
TintTo* TintTo::clone() const { return create(duration_, end_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) target_->setColor(lerpColor(start_, end_, t));
}

TintBy* TintBy::create(float duration, int deltaR, int deltaG, int deltaB) {
    return makeAutoreleased<TintBy>(duration, deltaR, deltaG, deltaB);
}
TintBy::TintBy(float duration, int deltaR, int deltaG, int deltaB)
    : ActionInterval(nonNegative(duration)), dr_(deltaR), dg_(deltaG), db_(deltaB) {}
TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }

// The end is clamped before the run, so the tint spreads over all of it. Red 200 with a delta of
// 100 ends at 255 and is 228 at t = 0.5, where an unclamped end of 300 would give 250.
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getColor();
    end_ = Color3B(clampChannel(start_.r + dr_), clampChannel(start_.g + dg_), clampChannel(start_.b + db_));
}

void TintBy::update(float t) {
    if (target_) target_->setColor(lerpColor(start_, end_, t));
}

// Jumps

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}
JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(nonNegative(duration)), delta_(delta), height_(height), jumps_(jumps) {}
JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

// Adds a hop to the straight path from start to end. With 2 jumps, t = 0.25 gives f = 0.5 and the
// full height, and t = 0.5 gives f = 0, back on the path.
void JumpBy::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(end_);
        return;
    }
    float cycles = t * static_cast<float>(jumps_);
    // floor() keeps f in 0..1 for negative t as well, so the hop does not change sign. With 0
    // jumps f is 0 and the node moves straight.
    float f = cycles - std::floor(cycles);
    float hop = height_ * 4 * f * (1 - f);
    Vec2 p = lerp(start_, end_, t);
    target_->setPosition(p.x, p.y + hop);
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}
// The base gets a zero delta because the real one depends on where the node stands at the start.
JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, Vec2(), height, jumps), position_(position) {}
JumpTo* JumpTo::clone() const { return create(duration_, position_, height_, jumps_); }

// The base version must run first: it reads start_, and it also sets an end from the old delta_,
// which is replaced here.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    if (!target) return;
    delta_ = position_ - start_;
    end_ = position_;
}

// Beziers

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierBy>(duration, config);
}
BezierBy::BezierBy(float duration, const BezierConfig& config)
    : ActionInterval(nonNegative(duration)), config_(config), relative_(config) {}
// Copies config_, not relative_, which BezierTo overwrites with offsets from its own start.
BezierBy* BezierBy::clone() const { return create(duration_, config_); }

// relative_ holds offsets from the start point, the form update() needs. Here the config already
// has that form; BezierTo converts it.
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getPosition();
    relative_ = config_;
    end_ = start_ + config_.endPosition;
}

void BezierBy::update(float t) {
    if (!target_) return;
    if (t == 1) {
        target_->setPosition(end_);
        return;
    }
    // Cubic Bézier weights: at t = 0.5 they are 0.375, 0.375 and 0.125. The 0.125 missing from 1
    // belongs to the start point.
    float u = 1 - t;
    float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;  // the start point's weight meets a zero offset
    Vec2 offset = relative_.controlPoint1 * b1 + relative_.controlPoint2 * b2 + relative_.endPosition * b3;
    target_->setPosition(start_ + offset);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return makeAutoreleased<BezierTo>(duration, config);
}
BezierTo::BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config) {}
BezierTo* BezierTo::clone() const { return create(duration_, config_); }

// Turns absolute points into offsets: a control point at x = 30 with the node at 10 becomes 20.
// config_ stays absolute, so another start from elsewhere still leads to the same end.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    relative_ = {config_.endPosition - start_, config_.controlPoint1 - start_, config_.controlPoint2 - start_};
    end_ = config_.endPosition;
}

// DelayTime

DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }
// Nothing but a length of time; in a Sequence it moves back the start of whatever follows.
DelayTime::DelayTime(float duration) : ActionInterval(nonNegative(duration)) {}
DelayTime* DelayTime::clone() const { return create(duration_); }

// Blink

Blink* Blink::create(float duration, int blinks) { return makeAutoreleased<Blink>(duration, blinks); }
Blink::Blink(float duration, int blinks) : ActionInterval(nonNegative(duration)), blinks_(blinks) {}
Blink* Blink::clone() const { return create(duration_, blinks_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Repeat stops a run before starting the next, and stop() restores the visibility, so this
    // does not pick up a hidden phase of the run before.
    if (target) originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    if (t >= 1 || blinks_ <= 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each blink is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5: hidden up to t = 0.25, visible until 0.5, then the same again.
    float slice = 1.0f / static_cast<float>(blinks_);
    float m = std::fmod(t, slice);
    // fmod() keeps the sign of t, so a negative t from an ease is moved into the slice.
    if (m < 0) m += slice;
    target_->setVisible(m > slice / 2);
}

// A blink cut off in its hidden half would otherwise leave the node invisible. The restore comes
// before the base stop(), after which the action has no target.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace engine
