/*
 * Feeds the shared egg question with the layouts and targets of a vertical column, then keeps the
 * stacking order of the egg menus current. Entering starts a sixty-per-second update that runs
 * over the base class's cards.
 */
#include "sets/catquiz/Pemb_Question1.h"

namespace {

const EggQuestionProfile& column() {
    static const EggQuestionProfile profile = {
        {{{0.8f, {{692, 438}, {692, 246}}},
          {0.7f, {{692, 474}, {692, 282}, {692, 90}}},
          {0.45f, {{692, 489}, {692, 383}, {692, 277}, {692, 171}, {692, 65}}}}},
        {{{"the top egg.", "touch_top_egg", "top_Egg.mp3", "top_egg.mp3"},
          {"the middle egg.", "touch_middle_egg", "middle_Egg.mp3", "middle_egg.mp3"},
          {"the bottom egg.", "touch_bottom_egg", "bottom_Egg.mp3", "bottom_egg.mp3"}}},
        1,
        EggQuestionProfile::Stream::Arc4,
    };
    return profile;
}

}  // namespace

Pemb_Question1::Pemb_Question1() : Pemb_EggQuestion(column()) {}

Pemb_Question1* Pemb_Question1::create() { return engine::makeAutoreleased<Pemb_Question1>(); }

void Pemb_Question1::onEnter() {
    Pemb_EggQuestion::onEnter();
    schedule(&Pemb_Question1::updateEggs, 1.0f / 60);
}

void Pemb_Question1::updateEggs(float) {
    // Draw order among the eggs belongs to each egg's menu, so the parent is reordered, not the
    // egg. An egg without a parent is passed over.
    for (const engine::RefPtr<Pemb_Card>& egg : getCards())
        if (engine::Node* menu = egg->getParent())
            reorderChild(menu, egg->isPressed() || egg->isScaling() ? kMovingZ : kRestingZ);
}
