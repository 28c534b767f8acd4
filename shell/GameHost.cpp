/*
 * Creates the numbered game when the host enters, then answers the game's calls with sounds,
 * children's looks and particle bursts spread over one-shot timers. A right or wrong answer shows
 * a look that resetKids later returns to rest. finalAnswer sets finished_ and cancels the pending
 * looks, so that the winning look shown by finalAnswerLag stays. The children belong to the play
 * layer and are looked up at each use; without one, the sounds still play.
 */
#include "shell/GameHost.h"

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "shell/GameTable.h"
#include "shell/KidsVoices.h"
#include "shell/PlayLayer.h"
#include "shell/ReactingKids.h"

namespace {

using Look = ReactingKids::Look;

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

// The burst comes back without a parent; the caller has to add it to a node.
engine::ParticleSystem* burst(const char* file, const engine::Vec2& at) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    particles->setPosition(at);
    return particles;
}

}  // namespace

GameHost::GameHost(const GameHostProfile& profile, int number) : profile_(profile), number_(number) {}

GameHost* GameHost::of(engine::Node* game) {
    if (!game || !game->getParent()) {
        engine::log("GameHost: a game outside a host asked for it");
        return nullptr;
    }
    return engine::nodeCast<GameHost>(game->getParent(), "game host");
}

PlayLayer* GameHost::getPlayLayer() const {
    if (!getParent()) {
        engine::log("%s: the host is not in a play layer", profile_.setWord);
        return nullptr;
    }
    return engine::nodeCast<PlayLayer>(getParent(), "play layer");
}

// Null outside a play layer, so callers test it before every use.
ReactingKids* GameHost::kids() const {
    PlayLayer* layer = getPlayLayer();
    return layer ? &layer->getKids() : nullptr;
}

void GameHost::onEnter() {
    engine::Layer::onEnter();
    // A missing table and a number without a game both end as null and take the same way out.
    engine::Node* game = profile_.games ? profile_.games->create(number_) : nullptr;
    if (!game) {
        engine::log("%s: no game %d; the host stays empty", profile_.setWord, number_);
        return;
    }
    addChild(game, 0);
}

void GameHost::rightAnswer(float) {
    // Lets a game put this method on a repeating timer: its first call takes it off again.
    unschedule(&GameHost::rightAnswer);
    scheduleOnce(&GameHost::rightAnswerLag, kPraiseDelay);
    // Look and voice have separate timers although both wait 0.5 s, so finalAnswer can cancel the
    // look and still let the praise be heard.
    scheduleOnce(&GameHost::rightAnswerLagSound, kPraiseDelay);
    play("magic.mp3");
}

void GameHost::rightAnswerLag(float) {
    if (ReactingKids* children = kids()) children->show(Look::Right);
    // The look lasts 1.5 s, so the children rest again 2 s after the right answer.
    scheduleOnce(&GameHost::resetKids, kRestAgain);
}

void GameHost::rightAnswerLagSound(float) { KidsVoices::praise(); }

void GameHost::resetKids(float) {
    // Keeps a late reset from replacing the winning look.
    if (finished_) return;
    if (ReactingKids* children = kids()) children->show(Look::Rest);
}

void GameHost::wrongAnswer(float) {
    KidsVoices::correction();
    if (ReactingKids* children = kids()) children->show(Look::Wrong);
    scheduleOnce(&GameHost::resetKids, kRestAgain);
    if (PlayLayer* layer = getPlayLayer()) layer->shake();
}

void GameHost::wrongAnswerLag(float) {
    if (finished_) return;
    scheduleOnce(&GameHost::wrongAnswer, kWrongLag);
}

void GameHost::finalAnswer(float) {
    // Set before anything else, so that resetKids and wrongAnswerLag do nothing from here on.
    finished_ = true;
    if (profile_.wonSparkleDelay > 0)
        scheduleOnce(&GameHost::magicSound, profile_.wonSparkleDelay);
    else
        play("magic.mp3");
    scheduleOnce(&GameHost::finalAnswerLag, kWonLag);
    // A right answer just before the win may still have its look or reset waiting; either would
    // disturb the children before or after the winning look at 1.1 s.
    unschedule(&GameHost::resetKids);
    unschedule(&GameHost::rightAnswerLag);
}

void GameHost::magicSound(float) { play("magic.mp3"); }

void GameHost::finalAnswerLag(float) {
    PlayLayer* layer = getPlayLayer();
    ReactingKids* children = layer ? &layer->getKids() : nullptr;
    // The bursts need the children's positions, so they and the winning look are skipped while
    // there is no boy; the cheer below sounds in any case.
    if (children && children->getBoy()) {
        layer->addChild(burst("stamp.plist", children->getBoy()->getPosition()), 0);
        layer->addChild(burst("stamp.plist", children->getGirl()->getPosition()), 0);
        children->show(Look::Won);
    }
    KidsVoices::cheer();
    if (children) children->jump(kJumpSeconds, kJumps);
}

void GameHost::particle(engine::Node* item) {
    if (!item) return;
    engine::ParticleSystem* stars = burst("star.plist", item->getPosition());
    // Takes the burst off the host once it has played out, so repeated catches do not pile up
    // finished nodes.
    stars->setAutoRemoveOnFinish(true);
    addChild(stars, profile_.particleZ);
}

void GameHost::playSound(const std::string& now, float delay, const std::string& later) {
    if (!now.empty()) play(now);
    // Returns before touching pendingSound_, so a call without a later sound leaves one already
    // waiting in place.
    if (later.empty()) return;
    // Kept in a member because the timer callback receives only a time; there is room for one
    // waiting sound.
    pendingSound_ = later;
    scheduleOnce(&GameHost::playScheduledSound, delay);
}

void GameHost::playScheduledSound(float) { play(pendingSound_); }
