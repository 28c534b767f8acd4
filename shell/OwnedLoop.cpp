/*
 * Restarting, leaving and destruction all end the loop through stop, which returns early when no
 * id is held, so the destructor has nothing left to do after onExit.
 */
#include "shell/OwnedLoop.h"

#include "engine/AudioEngine.h"

OwnedLoop* OwnedLoop::create(uint32_t& holder) { return engine::makeAutoreleased<OwnedLoop>(holder); }

OwnedLoop::~OwnedLoop() { stop(); }

void OwnedLoop::start(const std::string& sound) {
    stop();
    id_ = engine::AudioEngine::shared().playEffect(sound, true);
    holder_ = id_;
}

void OwnedLoop::stop() {
    if (!isPlaying()) return;
    engine::AudioEngine::shared().stopEffect(id_);
    // If this loop holds 5 and a later one wrote 7, the 7 stays.
    if (holder_ == id_) holder_ = engine::AudioEngine::kInvalidId;
    id_ = engine::AudioEngine::kInvalidId;
}

bool OwnedLoop::isPlaying() const { return id_ != engine::AudioEngine::kInvalidId; }

void OwnedLoop::onExit() {
    stop();
    engine::Node::onExit();
}
