#pragma once
#include <cstdint>

// The faster-or-slower car game.
class Sulo_Game_Faster_Slower {
public:
    // Id of the looping "car.mp3" while the game runs; all-ones until it first runs.
    static uint32_t engineSound;
};
