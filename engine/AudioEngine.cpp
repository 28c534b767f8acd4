/*
 * Passes music and effect requests to a replaceable backend while keeping the music state, the
 * volumes and a record of calls. A request by name is usually resolved through the name hook,
 * recorded, turned into a full path and sent on only if that path is not empty. Music pause and
 * resume also depend on the stored state, which the backend is asked about only when a caller
 * checks whether music is playing.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/NameResolver.h"

namespace engine {

AudioEngine& AudioEngine::shared() {
    static AudioEngine a;
    return a;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<AudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A null backend is replaced by the silent base class, so backend_ is never null and the other
    // methods call it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<AudioBackend>();
    music_ = MusicState::Stopped;
}

std::string AudioEngine::pathFor(const std::string& file) const { return FileUtils::fullPathFor(file); }

void AudioEngine::note(const std::string& op, const std::string& asked, const std::string& resolved, uint32_t id,
                       bool loop) {
    // Entries pile up until clearRecord is called.
    record_.push_back(AudioCall{op, asked, resolved, id, loop});
}

// Music preloaded by itself is read by the name given; only playing goes through the name hook.
void AudioEngine::preloadBackgroundMusic(const std::string& name) {
    note("preloadMusic", name, name);
    std::string path = pathFor(name);
    if (!path.empty()) backend_->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    std::string file = NameResolver::resolve(NameUse::Music, name);
    // Recorded before the path lookup, so a file that cannot be found still shows up in the
    // record.
    note("playMusic", name, file, 0, loop);
    std::string path = pathFor(file);
    music_ = MusicState::Playing;
    if (path.empty()) return;
    backend_->preloadMusic(path);
    backend_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    note("stopMusic", "", "");
    music_ = MusicState::Stopped;
    backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    note("pauseMusic", "", "");
    // The call is recorded either way, but only playing music can be paused; this keeps a stopped
    // track from becoming Paused and then being resumed.
    if (music_ != MusicState::Playing) return;
    music_ = MusicState::Paused;
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    note("resumeMusic", "", "");
    if (music_ != MusicState::Paused) return;
    music_ = MusicState::Playing;
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    // A track's natural end is noticed only here, so music_ may still say Playing until someone
    // asks. Paused music is not checked and simply gives false.
    if (music_ == MusicState::Playing && backend_->musicFinished()) music_ = MusicState::Stopped;
    return music_ == MusicState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float v) {
    // The clamped value is what the getter returns: 1.5 is stored and sent as 1.
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& name) {
    std::string file = NameResolver::resolve(NameUse::EffectPreload, name);
    note("preloadEffect", name, file);
    std::string path = pathFor(file);
    if (!path.empty()) backend_->preloadEffect(path);
}

void AudioEngine::preloadEffectNormal(const std::string& file) {
    note("preloadEffectNormal", file, file);
    std::string path = pathFor(file);
    if (!path.empty()) backend_->preloadEffect(path);
}

void AudioEngine::unloadEffect(const std::string& name) {
    // Unloading has its own NameUse, so it reaches the preloaded file only if the hook maps both
    // uses to the same name.
    std::string file = NameResolver::resolve(NameUse::EffectUnload, name);
    note("unloadEffect", name, file);
    std::string path = pathFor(file);
    if (!path.empty()) backend_->unloadEffect(path);
}

uint32_t AudioEngine::playEffect(const std::string& name, bool loop) {
    std::string file = NameResolver::resolve(NameUse::EffectPlay, name);
    // The id is taken before the file lookup, so the caller gets a valid one even when nothing can
    // be played; stopping it later is then a stop for an id the backend never saw.
    uint32_t id = nextId_++;
    if (nextId_ == kInvalidId) nextId_ = 1;  // four billion plays later; never hand out the all-ones value
    note("playEffect", name, file, id, loop);
    std::string path = pathFor(file);
    if (!path.empty()) backend_->playEffect(id, path, loop);
    return id;
}

void AudioEngine::stopEffect(uint32_t id) {
    note("stopEffect", "", "", id);
    // kInvalidId is recorded but not passed on, so callers may use it to mean no effect.
    if (id != kInvalidId) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    note("pauseAllEffects", "", "");
    backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    note("resumeAllEffects", "", "");
    backend_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
    note("stopAllEffects", "", "");
    backend_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setEffectsVolume(effectsVolume_);
}

// Matches op exactly and keeps call order and repeats, including plays whose file was not found.
std::vector<std::string> AudioEngine::played(const std::string& op) const {
    std::vector<std::string> out;
    for (const auto& c : record_)
        if (c.op == op) out.push_back(c.asked);
    return out;
}

}  // namespace engine
