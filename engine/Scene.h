#pragma once
#include "engine/Node.h"

namespace engine {

// The root of what is shown; its lower-left corner is at its position and it fills the window.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace engine
