/*
 * Press and release swap two timers that step the scale up or down, each clamping at its bound and
 * unscheduling itself. Both bounds are measured on the first entry, so the button's scale must be
 * set before it is first shown. The pulse is a tagged repeating action between the same bounds,
 * and once begun it is run afresh after each release.
 */
#include "shell/MenuItemSpriteScale.h"

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"

namespace {
constexpr int kPulseTag = 0x5055;  // tags the pulse so a restart can find the running one
constexpr float kGrowth = 0.1f;
constexpr float kPulseHalf = 0.35f;
constexpr float kPulseDelay = 0.05f;
}  // namespace

void MenuItemSpriteScale::onEnter() {
    MenuItemSprite::onEnter();
    if (prepared) return;
    prepared = true;
    scaleStep = 0.02f;
    scaleBase = getScale();
    // The growth is added, not multiplied: a rest scale of 1 gives 1.1, about five steps of 0.02
    // away.
    scaleMax = scaleBase + kGrowth;
    gameFlag1 = gameFlag2 = false;
    pictureSlot1.reset();
    pictureSlot2.reset();
    pictureSlot3.reset();
}

void MenuItemSpriteScale::selected() {
    unschedule(&MenuItemSpriteScale::scaleDownBut);
    schedule(&MenuItemSpriteScale::scaleUpBut);
    MenuItemSprite::selected();
}

void MenuItemSpriteScale::unselected() {
    unschedule(&MenuItemSpriteScale::scaleUpBut);
    schedule(&MenuItemSpriteScale::scaleDownBut);
    MenuItemSprite::unselected();
    if (pulsing) runPulse();
}

void MenuItemSpriteScale::scaleUpBut(float) {
    setScale(getScale() + scaleStep);
    if (getScale() >= scaleMax) {
        setScale(scaleMax);
        unschedule(&MenuItemSpriteScale::scaleUpBut);
    }
}

void MenuItemSpriteScale::scaleDownBut(float) {
    setScale(getScale() - scaleStep);
    if (getScale() <= scaleBase) {
        setScale(scaleBase);
        unschedule(&MenuItemSpriteScale::scaleDownBut);
    }
}

void MenuItemSpriteScale::startScaleUpDown() { scheduleOnce(&MenuItemSpriteScale::startMovement, kPulseDelay); }

void MenuItemSpriteScale::startMovement(float) {
    pulsing = true;
    runPulse();
}

void MenuItemSpriteScale::runPulse() {
    // Without this stop, each release would add another endless action driving the same scale.
    stopActionByTag(kPulseTag);
    auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseHalf, scaleMax), engine::ScaleTo::create(kPulseHalf, scaleBase)));
    pulse->setTag(kPulseTag);
    runAction(pulse);
}
