#pragma once
#include <cstdint>

#include "engine/Geometry.h"
#include "platform/SeededRandom.h"
#include "platform/Timeline.h"

// Seeded random input for crash hunting: taps and drags anywhere in the window, back keys,
// trips to the background and back, and attempts at the parent gate, at random times. The
// same seed, window and count give the same timeline. A gate attempt is always a wrong
// answer; with Escape and clicks that is all the monkey can do to a gate, so it never passes.
class Monkey {
public:
    Monkey(uint64_t seed, const engine::Size& window) : random_(seed), window_(window) {}

    // The events one after another from a second after launch, then a quit a second after
    // the last one ends; each made when the clock reaches it.
    Timeline generate(int count);

private:
    // Adds one random action starting at frame; the frame the next one starts at.
    uint64_t addAction(Timeline& t, uint64_t frame);
    engine::Vec2 anyPoint();
    uint64_t frames(int64_t low, int64_t high) { return static_cast<uint64_t>(random_.between(low, high)); }

    SeededRandom random_;
    engine::Size window_;
};
