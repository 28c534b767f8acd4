/*
 * Animates a card's scale with one step function for growing and one for shrinking. Each press
 * handler unschedules the opposite step before scheduling its own, so the two never pull against
 * each other, and a step unschedules itself at its limit.
 */
#include "shell/GrowingCard.h"

void GrowingCard::onEnter() {
    MenuItemSprite::onEnter();
    pressed_ = false;
    scaleBase_ = getScale();
    // A rest scale of 0.7 gives a limit of 0.9, about ten frames away.
    scaleMax_ = scaleBase_ + kGrowth;
}

void GrowingCard::selected() {
    // The item's own selected step is left out on purpose: the card keeps its normal picture.
    pressed_ = true;
    scaling_ = true;
    unschedule(&GrowingCard::scaleDownBut);
    schedule(&GrowingCard::scaleUpBut);
}

void GrowingCard::unselected() {
    pressed_ = false;
    scaling_ = true;
    unschedule(&GrowingCard::scaleUpBut);
    schedule(&GrowingCard::scaleDownBut);
    MenuItemSprite::unselected();
}

void GrowingCard::scaleUpBut(float) {
    scaling_ = true;
    setScale(getScale() + kScaleStep);
    if (getScale() >= scaleMax_) {
        // Setting the exact limit removes any overshoot of the last step.
        setScale(scaleMax_);
        unschedule(&GrowingCard::scaleUpBut);
        scaling_ = false;
    }
}

void GrowingCard::scaleDownBut(float) {
    scaling_ = true;
    setScale(getScale() - kScaleStep);
    if (getScale() <= scaleBase_) {
        setScale(scaleBase_);
        unschedule(&GrowingCard::scaleDownBut);
        scaling_ = false;
    }
}
