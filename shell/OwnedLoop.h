#pragma once
#include <cstdint>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/Node.h"

// The looping effect of one game (a frying pan, an engine) whose id the game also writes to a
// static for the lifecycle's background stop. The next game of the same kind can be shown
// before this one leaves and overwrite the static, so the loop keeps its own id: leaving stops
// that id and clears the static only while it still holds it. The game adds the loop as a child;
// leaving the screen, or being freed without ever being shown, stops it.
class OwnedLoop : public engine::Node {
public:
    // holder: the game's static id; it outlives every game.
    static OwnedLoop* create(uint32_t& holder);
    explicit OwnedLoop(uint32_t& holder) : holder_(holder) {}
    ~OwnedLoop() override;

    // Plays the sound looped, in place of a loop this one already plays.
    void start(const std::string& sound);
    void stop();
    bool isPlaying() const;
    uint32_t id() const { return id_; }

    void onExit() override;

private:
    uint32_t& holder_;
    uint32_t id_ = engine::AudioEngine::kInvalidId;
};
