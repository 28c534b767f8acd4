/*
 * Supplies the shared pair question with cards told apart only by ear. The card number goes into
 * the sound file, while the picture stays the same for all cards. Two animated notes, made on
 * entering, are moved onto the open cards and parked far off screen between tries.
 */
#include "sets/catquiz/Pemb_Question6.h"

#include "engine/ActionsComposite.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "sets/catquiz/Pemb_Utilities.h"

namespace {

const PairQuestionProfile& sounds() {
    static const PairQuestionProfile profile = {
        {{{2, 2, 220, 1.0f, {580, 440}}, {3, 3, 190, 1.0f, {470, 440}}, {4, 4, 160, 1.0f, {390, 440}}}},
        1,
        5,
        true,
        {"Can you pick the matching sounds?", "Pick the matching sounds."},
        "pick_matching_sounds",
        {"matchSounds_1.mp3", "matchSounds_2.mp3"},
        "pick_sounds.mp3",
        0.4f,
        0,
        255,
    };
    return profile;
}

}  // namespace

Pemb_Question6::Pemb_Question6() : Pemb_PairQuestion(sounds()) {}

Pemb_Question6* Pemb_Question6::create() { return engine::makeAutoreleased<Pemb_Question6>(); }

void Pemb_Question6::onEnter() {
    Pemb_PairQuestion::onEnter();
    for (engine::RefPtr<engine::Sprite>& note : notes_) {
        note = engine::Sprite::createWithSpriteFrameName(kNoteFrame);
        note->setPosition(kOffScreen, kOffScreen);
        note->runAction(
            engine::RepeatForever::create(engine::Animate::create(engine::AnimationCache::shared().getAnimation("music_anim"))));
        addChild(note.get(), kNoteZ);
    }
}

void Pemb_Question6::onExit() {
    // The notes are null from here until the next onEnter, so openCard and hideNotes, which use
    // them unchecked, may run only between the two.
    notes_ = {};
    Pemb_PairQuestion::onExit();
}

Pemb_Card* Pemb_Question6::makeCard(int number, bool) {
    Pemb_Card* card = newCard(kCardFrame);
    card->setSoundFile(Pemb_Utilities::append("so", number, ".mp3"));
    return card;
}

void Pemb_Question6::openCard(Pemb_Card* card) {
    engine::AudioEngine::shared().playEffect(card->getSoundFile());
    // If a first card is already open, this tap is the second of the try and takes note 1.
    const bool second = isFirstOpen();
    // Tapping the first card again only replays its sound; its frame and note are already in
    // place.
    if (second && card == firstCard()) return;
    showFrame(card, kPlayingFrame);
    notes_[second ? 1 : 0]->setPosition(card->getPosition());
}

void Pemb_Question6::pairFound(Pemb_Card* first, Pemb_Card* second) {
    hideNotes();
    Pemb_PairQuestion::pairFound(first, second);
}

void Pemb_Question6::endTry() {
    hideNotes();
    // A try may end with fewer than two cards open, so either card can be null.
    for (Pemb_Card* card : {firstCard(), secondCard()})
        if (card) showFrame(card, kCardFrame);
}

void Pemb_Question6::hideNotes() {
    for (const engine::RefPtr<engine::Sprite>& note : notes_) note->setPosition(kOffScreen, kOffScreen);
}
