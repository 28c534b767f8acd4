/*
 * Opens a title menu with a one-off jingle and then starts looping music. The menu calls built and
 * then shown; one of them reads the stored key into started_, and a true started_ holds the jingle
 * back. The class keeps no timer: when built or shown returns true, the menu itself must call
 * nextSong after the delay.
 */
#include "shell/TitleMenuMusic.h"

#include "engine/AudioEngine.h"
#include "engine/KeyValueStore.h"

namespace {
constexpr const char* kJinglePlayed = "didPlaySecondSong";
}  // namespace

bool TitleMenuMusic::switchOn() const { return engine::KeyValueStore::shared().getBool(settings_.switchKey); }

void TitleMenuMusic::takeFlag() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // Read before the write below, which makes every later read true until the key is cleared.
    started_ = store.getBool(kJinglePlayed);
    store.setBool(kJinglePlayed, true);
}

void TitleMenuMusic::applyVolumes() const {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // With the switch off the music is muted, not held back: nextSong still starts it, at volume
    // 0.
    audio.setBackgroundMusicVolume(switchOn() ? 1 : 0);
    audio.setEffectsVolume(1);
}

bool TitleMenuMusic::startJingle() {
    if (started_) return false;
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.stopBackgroundMusic();
    audio.playEffect(settings_.jingle);
    return true;
}

void TitleMenuMusic::startMusic() const { engine::AudioEngine::shared().playBackgroundMusic(settings_.music, true); }

bool TitleMenuMusic::built() {
    if (!settings_.takesFlagWhenShown) takeFlag();
    if (!settings_.jingleWhileBuilt) return false;
    applyVolumes();
    return startJingle();
}

bool TitleMenuMusic::shown() {
    if (settings_.takesFlagWhenShown) takeFlag();
    applyVolumes();
    return !settings_.jingleWhileBuilt && startJingle();
}

void TitleMenuMusic::nextSong() {
    started_ = true;
    if (settings_.stopsBeforeMusic) engine::AudioEngine::shared().stopBackgroundMusic();
    startMusic();
}

void TitleMenuMusic::left() {
    if (started_ || !settings_.startsMusicWhenLeft || !switchOn()) return;
    started_ = true;
    startMusic();
}

bool TitleMenuMusic::toggleSwitch() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    const bool on = !switchOn();
    store.setBool(settings_.switchKey, on);
    store.flush();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.setBackgroundMusicVolume(on ? 1 : 0);
    // Counts as the song's start, so left won't start it again.
    if (on) started_ = true;
    audio.stopBackgroundMusic();
    if (on) startMusic();
    return on;
}
