#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/AudioEngine.h"

namespace engine {

// Sound for runs without an audio device: it plays nothing and opens nothing, but keeps the state
// the mixer would report, on no clock of its own, so a headless run repeats exactly. A looping
// effect sounds until it is stopped, unloaded or all effects are stopped; one that does not loop
// has nothing to play and is over at once; the same holds for music. Pausing holds what sounds.
// A file that is not there stays silent and is logged once, as with the mixer.
class HeadlessAudioBackend : public AudioBackend {
public:
    bool preloadMusic(const std::string& path) override { return readable(path, "music"); }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music_ = Music::Stopped; }
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicFinished() override { return music_ == Music::Stopped; }
    bool preloadEffect(const std::string& path) override { return readable(path, "sound"); }
    void unloadEffect(const std::string& path) override;
    void playEffect(uint32_t id, const std::string& path, bool loop) override;
    void stopEffect(uint32_t id) override { loops_.erase(id); }
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override { loops_.clear(); }

    // Whether the sound of this id still sounds (paused counts), and whether it is paused.
    bool isEffectPlaying(uint32_t id) const { return loops_.count(id) != 0; }
    bool isEffectPaused(uint32_t id) const;
    bool isMusicPlaying() const { return music_ == Music::Playing; }
    bool isMusicPaused() const { return music_ == Music::Paused; }

private:
    enum class Music { Stopped, Playing, Paused };
    struct Loop {
        std::string path;
        bool paused = false;
    };
    // Whether the file is there; the first miss of each path is logged.
    bool readable(const std::string& path, const char* kind);

    std::map<uint32_t, Loop> loops_;
    std::map<std::string, bool> readable_;
    Music music_ = Music::Stopped;
};

}  // namespace engine
