/*
 * Makes a card that swells while it is held and goes back to its resting size when let go. The
 * selected and unselected calls each start one scheduled step and stop the other; a step changes
 * the scale a little per call and unschedules itself at its limit.
 */
#include "sets/catquiz/Pemb_Card.h"

Pemb_Card* Pemb_Card::withImages(engine::Node* normal, engine::Node* selected, engine::Node* disabled) {
    auto* card = engine::makeAutoreleased<Pemb_Card>();
    card->setNormalImage(normal);
    card->setSelectedImage(selected);
    card->setDisabledImage(disabled);
    return card;
}

void Pemb_Card::onEnter() {
    MenuItemSprite::onEnter();
    pressed_ = false;
    // The scale the card has on entering becomes its resting size, and both limits follow from it.
    scaleBase_ = getScale();
    scaleMax_ = scaleBase_ + kGrowth;
}

void Pemb_Card::selected() {
    // The item's own selected step is left out on purpose: the card keeps its normal picture.
    pressed_ = true;
    scaling_ = true;
    // Stopped first, so the two steps never pull the scale in opposite directions.
    unschedule(&Pemb_Card::shrinkStep);
    schedule(&Pemb_Card::growStep);
}

void Pemb_Card::unselected() {
    pressed_ = false;
    scaling_ = true;
    unschedule(&Pemb_Card::growStep);
    schedule(&Pemb_Card::shrinkStep);
    MenuItemSprite::unselected();
}

void Pemb_Card::growStep(float) {
    scaling_ = true;
    setScale(getScale() + kScaleStep);
    if (getScale() >= scaleMax_) {
        // The last step can overshoot, so the scale is set to the exact limit.
        setScale(scaleMax_);
        unschedule(&Pemb_Card::growStep);
        scaling_ = false;
    }
}

void Pemb_Card::shrinkStep(float) {
    scaling_ = true;
    setScale(getScale() - kScaleStep);
    if (getScale() <= scaleBase_) {
        setScale(scaleBase_);
        unschedule(&Pemb_Card::shrinkStep);
        scaling_ = false;
    }
}
