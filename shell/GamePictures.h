#pragma once
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The plain pictures of a game, from its set's sprite frames.
class GamePictures {
public:
    // A picture at a place in the game, drawn in the order it is added.
    static engine::Sprite* add(engine::Node* game, const std::string& frame, const engine::Vec2& at, int z = 0);
};
