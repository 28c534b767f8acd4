#pragma once
#include <cstdint>

// Cooking game 10, which fries eggs.
class Orvi_Game10 {
public:
    // Id of the looping "fry-loop.mp3" while the game is shown; all-ones until it first runs.
    static uint32_t eggSound;
};
