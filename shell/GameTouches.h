#pragma once
#include "engine/Geometry.h"

namespace engine {
class Layer;
class Node;
class Touch;
}  // namespace engine

// How a game takes its own fingers (drags, lines, dials). It is served after the menus (their
// buttons come first) and swallows what it claims; the layer gives its registration up when it
// leaves the screen or is freed, so a scene that leaves keeps no handler.
class GameTouches {
public:
    static constexpr int kPriority = 1;

    // Called when the game is shown.
    static void take(engine::Layer* game);
    // The touch in design units of the layer that holds the design area (a play layer, or a game
    // layer that carries the inner layer's scale itself): minus its position, divided by its scale.
    static engine::Vec2 designPoint(const engine::Touch* touch, const engine::Node* space);
};
