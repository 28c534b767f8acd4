#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What actually makes sound. Paths are full paths under the asset folder; effect ids are the engine's.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool preloadMusic(const std::string& path) { (void)path; return true; }
    virtual void playMusic(const std::string& path, bool loop) { (void)path; (void)loop; }
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    // Null backends cannot tell when a track ends; they report the engine's own state.
    virtual bool musicFinished() { return false; }
    virtual void setMusicVolume(float v) { (void)v; }
    virtual bool preloadEffect(const std::string& path) { (void)path; return true; }
    virtual void unloadEffect(const std::string& path) { (void)path; }
    virtual void playEffect(uint32_t id, const std::string& path, bool loop) { (void)id; (void)path; (void)loop; }
    // Stopping an id that finished or never played must be harmless.
    virtual void stopEffect(uint32_t id) { (void)id; }
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void stopAllEffects() {}
    virtual void setEffectsVolume(float v) { (void)v; }
};

struct AudioCall {
    std::string op;        // "playMusic", "playEffect", "stopEffect", "pauseMusic", ...
    std::string asked;     // the name the app passed
    std::string resolved;  // the file after the app's name hook
    uint32_t id = 0;
    bool loop = false;
};

// Music and effects. Every call is recorded so tests can read what was played.
class AudioEngine {
public:
    static AudioEngine& shared();
    static constexpr uint32_t kInvalidId = 0xFFFFFFFFu;

    void setBackend(std::unique_ptr<AudioBackend> backend);

    void preloadBackgroundMusic(const std::string& name);
    void playBackgroundMusic(const std::string& name, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    // A stopped track stays stopped.
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& name);
    // Preloads a full file name as given, without the app's name hook.
    void preloadEffectNormal(const std::string& file);
    void unloadEffect(const std::string& name);
    // A new id each call, never reused and never kInvalidId.
    uint32_t playEffect(const std::string& name, bool loop = false);
    void stopEffect(uint32_t id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }

    const std::vector<AudioCall>& record() const { return record_; }
    void clearRecord() { record_.clear(); }
    // Names played with op, in order (the asked names).
    std::vector<std::string> played(const std::string& op = "playEffect") const;

private:
    AudioEngine();
    enum class MusicState { Stopped, Playing, Paused };
    std::string pathFor(const std::string& file) const;
    void note(const std::string& op, const std::string& asked, const std::string& resolved, uint32_t id = 0,
              bool loop = false);

    std::unique_ptr<AudioBackend> backend_;
    MusicState music_ = MusicState::Stopped;
    float musicVolume_ = 1, effectsVolume_ = 1;
    uint32_t nextId_ = 1;
    std::vector<AudioCall> record_;
};

}  // namespace engine
