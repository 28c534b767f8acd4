/*
 * Starts a particle effect at a point in the parent's own coordinates and lets it remove itself
 * when finished.
 */
#include "sets/letters/LettersBurst.h"

#include "engine/ParticleSystem.h"

engine::ParticleSystem* LettersBurst::add(engine::Node* parent, const char* file, const engine::Vec2& at, int z) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst, z);
    return burst;
}
