/*
 * Playing a sound becomes a file check plus a state change: readable() caches one answer per path,
 * shared by music and effects, and only loops are recorded, for the pause and query calls to act
 * on.
 */
#include "engine/HeadlessAudioBackend.h"

#include <filesystem>

#include "engine/Log.h"

namespace engine {

bool HeadlessAudioBackend::readable(const std::string& path, const char* kind) {
    auto known = readable_.find(path);
    if (known != readable_.end()) return known->second;
    std::error_code ec;
    // With the error code passed in, a failed lookup counts as missing instead of throwing.
    const bool there = std::filesystem::is_regular_file(path, ec);
    if (!there) log("Audio: cannot read %s '%s'; it stays silent", kind, path.c_str());
    readable_.emplace(path, there);
    return there;
}

void HeadlessAudioBackend::playMusic(const std::string& path, bool loop) {
    // A missing or non-looping track still ends the previous music, even when paused.
    music_ = readable(path, "music") && loop ? Music::Playing : Music::Stopped;
}

void HeadlessAudioBackend::pauseMusic() {
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void HeadlessAudioBackend::resumeMusic() {
    if (music_ == Music::Paused) music_ = Music::Playing;
}

void HeadlessAudioBackend::unloadEffect(const std::string& path) {
    for (auto it = loops_.begin(); it != loops_.end();) it = it->second.path == path ? loops_.erase(it) : ++it;
    // The next use checks the disk again, so a missing file can be logged again.
    readable_.erase(path);
}

void HeadlessAudioBackend::playEffect(uint32_t id, const std::string& path, bool loop) {
    // Reusing an id for a loop replaces its entry and starts unpaused.
    if (readable(path, "sound") && loop) loops_[id] = Loop{path};
}

void HeadlessAudioBackend::pauseAllEffects() {
    // Loops started later are not paused.
    for (auto& [id, sound] : loops_) sound.paused = true;
}

void HeadlessAudioBackend::resumeAllEffects() {
    for (auto& [id, sound] : loops_) sound.paused = false;
}

bool HeadlessAudioBackend::isEffectPaused(uint32_t id) const {
    auto it = loops_.find(id);
    return it != loops_.end() && it->second.paused;
}

}  // namespace engine
