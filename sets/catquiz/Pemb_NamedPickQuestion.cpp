/*
 * Runs a question that names one card of a grid. Entering picks the target slot, has the subclass
 * deal a number to each slot, builds the cards and then sets up the timer, title and speaker.
 * Asking takes two calls, and questionPhase_ tells whether the prompt or the name comes next. A
 * tap is judged by the card's slot; a right one closes the question to further answers and
 * schedules the base's closing steps.
 */
#include "sets/catquiz/Pemb_NamedPickQuestion.h"

#include <algorithm>

#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_CardGrid.h"
#include "shell/PairDeal.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/DrawAgain.h"
#include "shell/Remainder.h"
#include "shell/Wiggle.h"

namespace {

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

// First draws the numbers, then drops each on a slot that is still free. If the numbers are 7, 5,
// 8 and the slots drawn are 2, 0, 1, the result is 5, 8, 7.
std::vector<int> Pemb_NamedPickQuestion::scatter(int cards, int lowest, int range) {
    const std::vector<int> numbers = PairDeal::pictures(cards, lowest, range);
    // The max keeps a negative count from becoming a huge size in the cast. Slots begin at the
    // lowest number, so one that is never filled still holds a valid number.
    std::vector<int> slots(static_cast<size_t>(std::max(cards, 0)), lowest);
    std::vector<bool> taken(slots.size(), false);
    for (int number : numbers) {
        const int slot = DrawAgain::until([&] { return Remainder::of(engine::Random::arc4random(), cards); },
                                          [&](int s) { return !taken[static_cast<size_t>(s)]; }, 0, cards - 1,
                                          "Pemb_NamedPickQuestion slots");
        taken[static_cast<size_t>(slot)] = true;
        slots[static_cast<size_t>(slot)] = number;
    }
    return slots;
}

LanguageDelays Pemb_NamedPickQuestion::chooseDelays() {
    return LanguageDelays({{"jp", 0.01f},
                           {"ko", 0.01f},
                           {"sc", 1.055f},
                           {"tc", 0.987f},
                           {"ge", 0.78f},
                           {"fr", 0.964f},
                           {"bp", 1.01f},
                           {"sp", 0.93f},
                           {"ru", 0.921f},
                           {"fa", 0.01f},
                           {"ar", 0.79f}},
                          1.0f);
}

const NamedPickProfile::Layout& Pemb_NamedPickQuestion::layout() const {
    return profile_.layouts[static_cast<size_t>(getDifficulty())];
}

void Pemb_NamedPickQuestion::onEnter() {
    Pemb_Question::onEnter();
    // The cap matches the fixed size of slots_. The count must be set before the target is drawn
    // and the cards are added, as both depend on it.
    cardCount_ = std::min(layout().cards, kMostCards);
    targetSlot_ = Remainder::of(engine::Random::arc4random(), cardCount_);
    addCards(deal(cardCount_, getDifficulty()));
    schedule(&Pemb_NamedPickQuestion::askQuestion, askDelay());
    // The variant is drawn once and kept, so the written title and the spoken prompt use the same
    // one.
    titleVariant_ = drawVariant();
    // The target's number is known only after the cards are built; 0 stands in when the target
    // slot got no card.
    const int asked = targetCard() ? targetCard()->getCardNumber() : 0;
    if (english())
        addTitleLabel(englishTitle(asked, titleVariant_), false);
    else
        addTitleLabel(tableTitle(asked), true);
    addSpeaker(&Pemb_NamedPickQuestion::askQuestion);
}

void Pemb_NamedPickQuestion::onExit() {
    // Lets go of the cards on leaving; from here on cardAt gives null for every slot.
    slots_ = {};
    Pemb_Question::onExit();
}

void Pemb_NamedPickQuestion::addCards(const std::vector<int>& numbers) {
    // The loop ends at the shorter of the count and the deal, so a short deal leaves the remaining
    // slots null.
    for (int slot = 0; slot < cardCount_ && slot < static_cast<int>(numbers.size()); ++slot) {
        const int number = numbers[static_cast<size_t>(slot)];
        const std::string frame = frameFor(number);
        Pemb_Card* card = Pemb_Card::cardWithSprite(engine::Sprite::createWithSpriteFrameName(frame),
                                                    engine::Sprite::createWithSpriteFrameName(frame), this,
                                                    &Pemb_NamedPickQuestion::touchCard);
        card->setScale(layout().scale);
        if (profile_.fadedByBase) addCard(card);
        const NamedPickProfile::Layout& grid = layout();
        card->setPosition(Pemb_CardGrid::slotPosition(grid.first, grid.across, grid.down, grid.columns, slot));
        // The ID is the slot and not the picture number, so if a deal repeats a number, still only
        // the card in the target slot is right.
        card->setCardID(slot);
        card->setCardNumber(number);
        card->setSoundFile(soundFor(number));
        // The subclass adds its fields last, when the ID, number and sound are already there to
        // read.
        dress(card);
        slots_[static_cast<size_t>(slot)] = card;
        Pemb_CardGrid::addAlone(this, card, kCardZ);
    }
}

Pemb_Card* Pemb_NamedPickQuestion::cardAt(int slot) const {
    return slot >= 0 && slot < cardCount_ ? slots_[static_cast<size_t>(slot)].get() : nullptr;
}

void Pemb_NamedPickQuestion::askQuestion(float) {
    // Cancelling first serves both callers. It ends the repeating timer at the first ask, and when
    // the speaker is tapped between the two parts, the name is spoken at once and the waiting
    // timer does not say it again.
    unschedule(&Pemb_NamedPickQuestion::askQuestion);
    if (questionPhase_) {
        if (Pemb_Card* target = targetCard()) play(target->getSoundFile());
        questionPhase_ = false;
        return;
    }
    if (english()) {
        const Prompt prompt = englishPrompt(titleVariant_);
        // The wait belongs to the chosen prompt, so the name follows that recording; the other
        // languages take their wait from the profile's table.
        scheduleOnce(&Pemb_NamedPickQuestion::askQuestion, prompt.seconds);
        play(prompt.sound);
    } else {
        scheduleOnce(&Pemb_NamedPickQuestion::askQuestion,
                     profile_.delays.forLanguage(Pemb_Utilities::languageString()));
        play(Pemb_Utilities::localizedSound(profile_.prompt));
    }
    questionPhase_ = true;
}

void Pemb_NamedPickQuestion::touchCard(engine::Ref* sender) {
    auto* card = engine::nodeCast<Pemb_Card>(dynamic_cast<engine::Node*>(sender), "named-pick card");
    // With Always, the click sounds even for taps that the next line ignores.
    if (profile_.click == NamedPickProfile::Click::Always) play("click.mp3");
    if (!acceptingAnswers_ || !card) return;
    if (profile_.click == NamedPickProfile::Click::WhileAccepting) play("click.mp3");
    if (card->getCardID() == targetSlot_)
        rightTap(card);
    else
        wrongTap(card);
}

void Pemb_NamedPickQuestion::showRight(Pemb_Card* card) { Wiggle::start(card, Wiggle::kSlow); }

void Pemb_NamedPickQuestion::rightTap(Pemb_Card* card) {
    // A wrong tap less than a second ago may have left playNo waiting; without this it would sound
    // over the right card's name.
    unschedule(&Pemb_Question::playNo);
    showRight(card);
    praiseSilenced_ = true;
    cheerCat();
    play(card->getSoundFile());
    // The win waits 1.2 s so the card's name can be heard, while playMagic below follows after
    // only 0.01 s.
    scheduleOnce(&Pemb_Question::waitForWin, kWinAfter);
    chosenCard_ = card;
    scheduleOnce(&Pemb_Question::playMagic, kMagicAfter);
    // From here touchCard returns early, so a second tap cannot start these steps again.
    acceptingAnswers_ = false;
    addChild(burst("star.plist", card->getPosition()), kStarZ);
}

void Pemb_NamedPickQuestion::cheerCat() {
    engine::Sprite* cat = getCat();
    // A cat animation still running would go on changing the frame, so it is stopped before the
    // resting frame is set and the new one starts.
    cat->stopAllActions();
    cat->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(kRestingFrame));
    engine::Animation* smile = engine::AnimationCache::shared().getAnimation("cat_animation_g");
    // The cat then stays on the last frame, Cat1.png, after 0.3 s. The setting is made on the
    // cached animation, so it also holds for later uses of it.
    smile->setRestoreOriginalFrame(false);
    cat->runAction(engine::Animate::create(smile));
}

void Pemb_NamedPickQuestion::wrongTap(Pemb_Card* card) {
    play(card->getSoundFile());
    wrongAnswer();
    // The delay lets the tapped card's name be heard first, where the egg question calls playNo at
    // once.
    scheduleOnce(&Pemb_Question::playNo, kNoAfter);
}
