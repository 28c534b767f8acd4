#pragma once
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// One-shot particle effects of the letters card games: each removes itself when it is done.
class Sparkles {
public:
    static engine::ParticleSystem* burst(engine::Node* parent, const std::string& file, const engine::Vec2& at,
                                         int z);
};
