/*
 * Stands in for real sound output and writes down what the audio engine asks of it. The notes live
 * in a Shared object that the caller owns, so they can be read after the backend is gone, but
 * Shared must outlive it.
 */
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"

namespace testing_support {

// Keeps the files the audio engine opened and which looping effects are sounding.
class RecordingAudioBackend : public engine::AudioBackend {
public:
    struct Shared {
        std::vector<std::string> opened;  // "op path"
        std::set<uint32_t> loops;
    };
    explicit RecordingAudioBackend(Shared& shared) : s_(shared) {}

    bool preloadMusic(const std::string& path) override { return note("preloadMusic", path); }
    void playMusic(const std::string& path, bool) override { note("playMusic", path); }
    bool preloadEffect(const std::string& path) override { return note("preloadEffect", path); }
    void unloadEffect(const std::string& path) override { note("unloadEffect", path); }
    void playEffect(uint32_t id, const std::string& path, bool loop) override {
        note("playEffect", path);
        // Only looping ids are kept; stopping any other id erases nothing and is harmless.
        if (loop) s_.loops.insert(id);
    }
    void stopEffect(uint32_t id) override { s_.loops.erase(id); }

private:
    bool note(const std::string& op, const std::string& path) {
        s_.opened.push_back(op + " " + path);
        // Reports success, so each preload counts as done.
        return true;
    }
    Shared& s_;
};

}  // namespace testing_support
