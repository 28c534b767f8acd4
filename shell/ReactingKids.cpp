/*
 * Shows two figures whose pictures follow a shared look, and keeps their eyes blinking through
 * timers on the layer that holds them. addTo has to come first; until then the looks, jumps and
 * blinks do nothing. Each blink schedules both its own successor and the moment the eyes open
 * again.
 */
#include "shell/ReactingKids.h"

#include <string>

#include "engine/ActionsInterval.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

// Scheduling and unscheduling must use the same key, so each key is a single static object built
// at first use.
const engine::CallbackKey& blinkKey() {
    static const engine::CallbackKey key("ReactingKids::blink");
    return key;
}

const engine::CallbackKey& deblinkKey() {
    static const engine::CallbackKey key("ReactingKids::deblink");
    return key;
}

engine::SpriteFrame* frame(const std::string& name) {
    return engine::SpriteFrameCache::shared().spriteFrameByName(name);
}

// The enum's numbers are part of the file names: "boy" with Look::Won gives "boy3.png", so
// renumbering the looks changes the pictures loaded.
std::string lookOf(const char* who, ReactingKids::Look look) {
    return who + std::to_string(static_cast<int>(look)) + ".png";
}

engine::Sprite* figure(engine::Node* layer, const char* who, int z, int blinkZ, engine::Sprite** blink) {
    engine::Sprite* body = engine::Sprite::createWithSpriteFrameName(lookOf(who, ReactingKids::Look::Rest));
    *blink = engine::Sprite::createWithSpriteFrameName("blink.png");
    (*blink)->setPosition(ReactingKids::kBlinkAt);
    (*blink)->setVisible(false);
    body->addChild(*blink, blinkZ);
    layer->addChild(body, z);
    return body;
}

}  // namespace

void ReactingKids::addTo(engine::Node* layer, const Layering& z) {
    layer_ = layer;
    boy_ = figure(layer, "boy", z.boyZ, z.boyBlinkZ, &boyBlink_);
    girl_ = figure(layer, "girl", z.girlZ, z.girlBlinkZ, &girlBlink_);
}

void ReactingKids::show(Look look) {
    if (!boy_) return;
    // Won and Wrong pass even while frozen, and since Rest is refused afterwards, nothing brings
    // the figures back to it.
    if (frozen_ && (look == Look::Rest || look == Look::Right)) return;
    boy_->setSpriteFrame(frame(lookOf("boy", look)));
    girl_->setSpriteFrame(frame(lookOf("girl", look)));
}

void ReactingKids::startBlinking() {
    if (!layer_) return;
    // The callbacks capture this object, so it has to live for as long as the layer's timers can
    // fire.
    layer_->scheduleOnce(blinkKey(), [this](float) { blink(); }, kFirstBlink);
}

void ReactingKids::blink() {
    if (!layer_) return;
    // blink can also be called directly while a timed one is pending; dropping the pending one
    // first keeps a single loop running.
    layer_->unschedule(blinkKey());
    boyBlink_->setVisible(true);
    girlBlink_->setVisible(true);
    // The remainder is 0, 1 or 2, so the pause is 2, 3 or 4 seconds, well beyond the 0.1 seconds
    // the eyes stay shut.
    const float next = static_cast<float>(engine::Random::arc4random() % 3 + 2);
    layer_->scheduleOnce(blinkKey(), [this](float) { blink(); }, next);
    layer_->scheduleOnce(deblinkKey(), [this](float) { deblink(); }, kEyesShut);
}

void ReactingKids::deblink() {
    if (!layer_) return;
    layer_->unschedule(deblinkKey());
    boyBlink_->setVisible(false);
    girlBlink_->setVisible(false);
}

void ReactingKids::jump(float seconds, int jumps) {
    if (!boy_) return;
    boy_->runAction(engine::JumpBy::create(seconds, engine::Vec2(0, 0), kJumpHeight, jumps));
    girl_->runAction(engine::JumpBy::create(seconds, engine::Vec2(0, 0), kJumpHeight, jumps));
}
