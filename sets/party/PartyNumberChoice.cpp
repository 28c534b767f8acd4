/*
 * Runs one question of a counting game: it places the number buttons, judges the tap, then counts
 * the game's things aloud. Taps enter through answer(), and the answers object picks the wrong or
 * the right handler. The right one starts a repeating timer on the game layer, and countNext()
 * handles one thing per tick until it stops that timer itself. The things must be given through
 * countThese() before the right tap, or the first tick already ends the count.
 */
#include "sets/party/PartyNumberChoice.h"

#include <cmath>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/MenuItem.h"
#include "shell/GameOverlay.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenNames.h"

namespace {

// Starting, stopping and asking about the count all use this one key, so they mean the same timer.
const engine::CallbackKey& countKey() {
    static const engine::CallbackKey key("PartyNumberChoice::countNext");
    return key;
}

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

}  // namespace

// The profile is kept by reference and has to outlive this object. The tap handlers capture this,
// so the object must stay where it was built.
PartyNumberChoice::PartyNumberChoice(OverlayGame* game, const PartyNumberChoiceProfile& profile,
                                     std::function<void()> ended)
    : game_(game),
      profile_(profile),
      ended_(std::move(ended)),
      answers_(
          game, [this](engine::MenuItem* button) { wrongAnswer(button); },
          [this](engine::MenuItem* button, const TapAnswers::Find&) { rightAnswer(button); }) {}

// With a width of 1024, a firstFromMiddle of 300.5 and a spacing of 200, the first button stands
// at 211 and the next at 411.
void PartyNumberChoice::place(engine::MenuItem* button, int number, size_t index, bool right) {
    const float first = std::floor(game_->visibleSize().width / 2 - profile_.firstFromMiddle);
    button->setPosition(first + profile_.spacing * static_cast<float>(index),
                        button->getContentSize().height / 2 + kButtonsAboveBottom);
    button->setTag(number);
    answers_.add(button, right);
}

void PartyNumberChoice::countThese(std::vector<engine::Node*> things) {
    things_.assign(things.begin(), things.end());
}

void PartyNumberChoice::answer(engine::Ref* sender) { answers_.answer(sender); }

void PartyNumberChoice::wrongAnswer(engine::MenuItem* button) {
    play(profile_.numberVoice(button->getTag()));
    play("click.mp3");
    if (GameOverlay* overlay = game_->getOverlay())
        overlay->scheduleOnce(&GameOverlay::wrongAnswer, profile_.correctionAfter);
}

void PartyNumberChoice::rightAnswer(engine::MenuItem* button) {
    GameOverlay* overlay = game_->getOverlay();
    if (overlay) overlay->particle(button->getPosition());
    play("magic.mp3");
    play(profile_.numberVoice(button->getTag()));
    // A press would grow a shrinking button back: they take no more presses.
    for (engine::MenuItem* other : answers_.items()) {
        if (other == button) continue;
        other->setEnabled(false);
        other->runAction(engine::ScaleTo::create(kShrinkSeconds, 0));
    }
    play("click.mp3");
    if (overlay) {
        if (profile_.praiseAfter > 0)
            overlay->scheduleOnce(&GameOverlay::rightAnswer, profile_.praiseAfter);
        else
            overlay->rightAnswer();
    }
    game_->schedule(countKey(), [this](float dt) { countNext(dt); }, profile_.countEvery);
}

// counted_ is both the index of the next thing and, once raised, the number spoken: at 0 it takes
// the first thing and says 1. Three things take three ticks, and the fourth ends the count.
void PartyNumberChoice::countNext(float) {
    if (counted_ >= static_cast<int>(things_.size())) {
        // Stopped before the callback, so isCounting() is already false when the game's ending
        // runs.
        game_->unschedule(countKey());
        if (ended_) ended_();
        return;
    }
    engine::Node* thing = things_[static_cast<size_t>(counted_)].get();
    ++counted_;
    play(SpokenNames::number(counted_));
    thing->runAction(engine::Sequence::create(engine::ScaleTo::create(kBounceSeconds, profile_.bounceScale),
                                              engine::ScaleTo::create(kBounceSeconds, profile_.restScale)));
}

bool PartyNumberChoice::isCounting() const { return game_->isScheduled(countKey()); }
