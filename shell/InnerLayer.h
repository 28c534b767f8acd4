#pragma once
#include "engine/Geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Scenes whose layer starts at the window's lower-left corner, scaled by the inner-layer scale
// but not letterboxed; the layer lays itself out over the visible area.
class InnerLayer {
public:
    static engine::Scene* sceneAtCorner(engine::Node* layer);
    // A scene whose layer is the design area itself, at a set's inner-layer scale and position.
    static engine::Scene* centredScene(engine::Node* layer, float scale, const engine::Vec2& position);
    // The window in the units of such a layer.
    static engine::Size visibleArea();
};
