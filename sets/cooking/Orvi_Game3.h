#pragma once
#include <cstdint>

// Cooking game 3, which fries eggs.
class Orvi_Game3 {
public:
    // Id of the looping "fry-loop.mp3" while the game is shown; all-ones until it first runs.
    static uint32_t eggSound;
};
