#pragma once
#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// A one-off particle effect of the letters games (stars, fireworks) that removes itself when
// it is over.
class LettersBurst {
public:
    static engine::ParticleSystem* add(engine::Node* parent, const char* file, const engine::Vec2& at, int z);
};
