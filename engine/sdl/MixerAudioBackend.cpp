/*
 * Plays music and sound effects through SDL2_mixer, keyed by file path. Music and chunks are
 * loaded on first use and kept in maps, so preloading is just an early lookup and playing reuses
 * the result. Effects go to any free mixer channel, and owner_ links that channel to the caller's
 * id until the sound ends. The main thread writes the id and the audio thread clears it, which is
 * why the slots are atomic. The audio device has to stay open for the whole life of the object.
 */
#include "engine/sdl/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// The mixer's callback is a plain function pointer without user data, so it finds the backend
// through this pointer.
std::atomic<MixerAudioBackend*>& instance() {
    static std::atomic<MixerAudioBackend*> p{nullptr};
    return p;
}
constexpr int kStartChannels = 16;

// Example: 0.5 gives 64 of MIX_MAX_VOLUME (128), while 1.7 is held at 128 and -1 at 0.
int toMixVolume(float v) { return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }
}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    for (auto& o : owner_) o.store(0);
    channels_ = Mix_AllocateChannels(kStartChannels);
    instance().store(this);
    Mix_ChannelFinished(&MixerAudioBackend::channelFinished);
}

MixerAudioBackend::~MixerAudioBackend() {
    // After this returns the callback is not running and will not run again.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    instance().store(nullptr);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, m] : music_)
        if (m) Mix_FreeMusic(m);
}

void MixerAudioBackend::channelFinished(int channel) {
    MixerAudioBackend* self = instance().load();
    if (self && channel >= 0 && channel < kMaxChannels) self->owner_[channel].store(0);
}

Mix_Music* MixerAudioBackend::music(const std::string& path) {
    auto it = music_.find(path);
    if (it != music_.end()) return it->second;
    std::string why;
    Mix_Music* m = FileUtils::isRegularFile(path, &why) ? Mix_LoadMUS(path.c_str()) : nullptr;
    if (why.empty() && !m) why = Mix_GetError();
    if (!m && reported_.insert(path).second)
        log("Audio: cannot read music '%s' (%s); it stays silent", path.c_str(), why.c_str());
    // A failed load is stored as null too, so later calls for this path return at once without
    // touching the disk.
    music_[path] = m;
    return m;
}

Mix_Chunk* MixerAudioBackend::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::string why;
    Mix_Chunk* c = FileUtils::isRegularFile(path, &why) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (why.empty() && !c) why = Mix_GetError();
    if (!c && reported_.insert(path).second)
        log("Audio: cannot read sound '%s' (%s); it stays silent", path.c_str(), why.c_str());
    chunks_[path] = c;
    return c;
}

bool MixerAudioBackend::preloadMusic(const std::string& path) { return music(path) != nullptr; }

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    // A failed start counts as finished, so a caller polling musicFinished does not wait for music
    // that never began.
    musicFailed_ = !m || Mix_PlayMusic(m, loop ? -1 : 1) != 0;
}

void MixerAudioBackend::stopMusic() { Mix_HaltMusic(); }

void MixerAudioBackend::pauseMusic() { Mix_PauseMusic(); }

void MixerAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

bool MixerAudioBackend::musicFinished() { return musicFailed_ || !Mix_PlayingMusic(); }

void MixerAudioBackend::setMusicVolume(float v) { Mix_VolumeMusic(toMixVolume(v)); }

bool MixerAudioBackend::preloadEffect(const std::string& path) { return chunk(path) != nullptr; }

void MixerAudioBackend::unloadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    if (it->second) {
        // The mixer can go on naming a channel's last chunk after it ended, so Mix_Playing is
        // asked as well. Channels must stop before their chunk is freed.
        for (int ch = 0; ch < channels_; ++ch)
            if (Mix_GetChunk(ch) == it->second && Mix_Playing(ch)) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second);
    }
    chunks_.erase(it);
    // Forgetting the report lets a later failed load of this path be logged again.
    reported_.erase(path);
}

void MixerAudioBackend::playEffect(uint32_t id, const std::string& path, bool loop) {
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // Channels double while none is free: 16, 32, 64, 128, then 256, where the loop ends even if
    // playing still fails.
    while (ch < 0 && channels_ < kMaxChannels) {
        channels_ = Mix_AllocateChannels(std::min(kMaxChannels, channels_ * 2));
        ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    }
    // A channel past the table has no owner_ slot, so its sound could not be stopped by id; it is
    // halted at once.
    if (ch < 0 || ch >= kMaxChannels) {
        if (ch >= 0) Mix_HaltChannel(ch);
        if (!channelsFullReported_) {
            channelsFullReported_ = true;
            log("Audio: all %d channels are busy; effect '%s' not played", kMaxChannels, path.c_str());
        }
        return;
    }
    // setEffectsVolume reaches only channels allocated so far, so each start applies the stored
    // volume again.
    Mix_Volume(ch, effectsVolume_);
    // Every start is on this thread and overwrites the channel's id, so a channel that still
    // shows this id after the sound ended is idle or plays this sound: stopping it is safe.
    owner_[ch].store(id);
}

int MixerAudioBackend::channelOf(uint32_t id) const {
    // Zero marks a free slot, so looking it up would match an idle channel.
    if (id == 0) return -1;
    for (int ch = 0; ch < channels_ && ch < kMaxChannels; ++ch)
        if (owner_[ch].load() == id) return ch;
    return -1;
}

bool MixerAudioBackend::isEffectPlaying(uint32_t id) const {
    int ch = channelOf(id);
    return ch >= 0 && Mix_Playing(ch);
}

void MixerAudioBackend::stopEffect(uint32_t id) {
    int ch = channelOf(id);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudioBackend::pauseAllEffects() { Mix_Pause(-1); }

void MixerAudioBackend::resumeAllEffects() { Mix_Resume(-1); }

void MixerAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

void MixerAudioBackend::setEffectsVolume(float v) {
    effectsVolume_ = toMixVolume(v);
    Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine
