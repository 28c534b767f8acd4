/*
 * Lays out a few shape cards, one of which is the target, and judges the taps on them. Entering
 * draws the target slot, lets the subclass choose the shape, then asks it for the look of each
 * slot; the base class supplies the difficulty, the feedback and the change of question. The cards
 * sit both in slots_ for lookup and in the base list for fading.
 */
#include "sets/catquiz/Pemb_OddOneOutQuestion.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/catquiz/Pemb_CardGrid.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/Remainder.h"
#include "shell/Wiggle.h"

namespace {

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

const std::array<Pemb_OddOneOutQuestion::Layout, 3>& Pemb_OddOneOutQuestion::layouts() {
    static const std::array<Layout, 3> grids = {{{3, 3, {500, 440}}, {4, 2, {600, 440}}, {6, 3, {500, 440}}}};
    return grids;
}

void Pemb_OddOneOutQuestion::onEnter() {
    Pemb_Question::onEnter();
    // The base onEnter must run first, since it reads the difficulty, which has to be 0 to 2 to
    // index the grids.
    const Layout& grid = layouts()[static_cast<size_t>(getDifficulty())];
    // The cap keeps every slot inside slots_, which holds 12 cards.
    cardCount_ = std::min(grid.shapes, kMostCards);
    targetSlot_ = Remainder::of(engine::Random::arc4random(), cardCount_);
    drawShape();
    for (int slot = 0; slot < cardCount_; ++slot) {
        const Look look = lookFor(slot == targetSlot_);
        Pemb_Card* card = Pemb_Card::cardWithSprite(engine::Sprite::createWithSpriteFrameName(look.frame),
                                                    engine::Sprite::createWithSpriteFrameName(look.frame), this,
                                                    &Pemb_OddOneOutQuestion::touchCard);
        card->setScale(look.scale);
        addCard(card);
        card->setPosition(
            Pemb_CardGrid::slotPosition(grid.first, profile_.spacing, profile_.spacing, grid.columns, slot));
        card->setCardID(slot);
        slots_[static_cast<size_t>(slot)] = card;
        Pemb_CardGrid::addAlone(this, card, kCardZ);
    }
    // This timer repeats until askQuestion unschedules it, so the question is spoken once; a
    // speaker tap before it fires cancels it.
    schedule(&Pemb_OddOneOutQuestion::askQuestion, askDelay());
    addTitle(profile_.englishTitle, profile_.titleKey);
    addSpeaker(&Pemb_OddOneOutQuestion::askQuestion);
}

void Pemb_OddOneOutQuestion::onExit() {
    slots_ = {};
    Pemb_Question::onExit();
}

Pemb_Card* Pemb_OddOneOutQuestion::cardAt(int slot) const {
    return slot >= 0 && slot < cardCount_ ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

void Pemb_OddOneOutQuestion::askQuestion(float) {
    unschedule(&Pemb_OddOneOutQuestion::askQuestion);
    play(english() ? std::string(profile_.englishSound) : Pemb_Utilities::localizedSound(profile_.sound));
}

void Pemb_OddOneOutQuestion::touchCard(engine::Ref* sender) {
    auto* card = engine::nodeCast<Pemb_Card>(dynamic_cast<engine::Node*>(sender), "shape card");
    if (!acceptingAnswers_ || !card) return;
    play("click.mp3");
    if (card->getCardID() == targetSlot_) {
        Wiggle::start(card, Wiggle::kSlow);
        addChild(burst("star.plist", card->getPosition()));
        // The chosen card waits 0.8 s before fading, so its wiggle is seen, while the others go
        // almost at once.
        fadeCards(card);
        rightAnswer();
        acceptingAnswers_ = false;
        return;
    }
    wrongAnswer();
    playNo(0);
}
