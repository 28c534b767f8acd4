#include "sets/cooking/Orvi_Game10.h"

#include "engine/AudioEngine.h"

uint32_t Orvi_Game10::eggSound = engine::AudioEngine::kInvalidId;
