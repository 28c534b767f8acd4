/*
 * Loads a particle effect, places it in the parent's coordinates and attaches it; auto-removal
 * means callers need not clean up.
 */
#include "sets/letters/Sparkles.h"

#include "engine/ParticleSystem.h"

engine::ParticleSystem* Sparkles::burst(engine::Node* parent, const std::string& file, const engine::Vec2& at,
                                        int z) {
    engine::ParticleSystem* effect = engine::ParticleSystem::create(file);
    effect->setPosition(at);
    effect->setAutoRemoveOnFinish(true);
    parent->addChild(effect, z);
    return effect;
}
