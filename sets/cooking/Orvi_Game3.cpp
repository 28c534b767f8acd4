#include "sets/cooking/Orvi_Game3.h"

#include "engine/AudioEngine.h"

uint32_t Orvi_Game3::eggSound = engine::AudioEngine::kInvalidId;
