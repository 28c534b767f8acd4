#pragma once
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The home games' plain pictures, from the set's sprite frames or from picture files.
class Nilka_Pictures {
public:
    // A picture at a place in the game, drawn in the order it is added.
    static engine::Sprite* add(engine::Node* game, const std::string& frame, const engine::Vec2& at, int z = 0);
    // The same from a picture file (the boards).
    static engine::Sprite* addFile(engine::Node* game, const std::string& file, const engine::Vec2& at);
    // A picture on the middle of another (a mark on a shirt, a digit on its piece).
    static engine::Sprite* addAtCentre(engine::Node* parent, const std::string& frame);
};
