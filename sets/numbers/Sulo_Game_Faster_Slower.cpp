/*
 * Gives the shared engine sound id its starting value, the invalid id.
 */
#include "sets/numbers/Sulo_Game_Faster_Slower.h"

#include "engine/AudioEngine.h"

uint32_t Sulo_Game_Faster_Slower::engineSound = engine::AudioEngine::kInvalidId;
