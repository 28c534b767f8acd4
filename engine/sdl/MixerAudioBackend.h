#pragma once
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/AudioEngine.h"

namespace engine {

// Music and effects on SDL2_mixer (the audio device must be open: Mix_OpenAudio). Effects play
// on mixer channels; a table from channel to the engine id playing there is cleared by the
// mixer's channel-finished callback (which runs on the audio thread), so stopping an old id never
// stops a newer sound that got its channel. Unreadable sounds stay silent, logged once each.
class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kMaxChannels = 256;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicFinished() override;
    void setMusicVolume(float v) override;
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void playEffect(uint32_t id, const std::string& path, bool loop) override;
    void stopEffect(uint32_t id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;

    // For tests: whether the sound of this id is still sounding (paused counts), and on which
    // channel (-1 when none).
    bool isEffectPlaying(uint32_t id) const;
    int channelOf(uint32_t id) const;
    int allocatedChannels() const { return channels_; }

private:
    static void channelFinished(int channel);
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    std::set<std::string> reported_;
    // Engine id on each channel; 0 when the channel is free. Written by the main thread when a
    // sound starts and by the audio thread when it ends.
    std::array<std::atomic<uint32_t>, kMaxChannels> owner_{};
    int channels_ = 0;
    bool musicFailed_ = false;
    int effectsVolume_ = MIX_MAX_VOLUME;
    bool channelsFullReported_ = false;
};

}  // namespace engine
