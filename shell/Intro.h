#pragma once
#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The first scene of a run; it hands over to the logo scene as soon as it is shown.
class Intro : public engine::Layer {
public:
    static engine::Scene* scene();
    static Intro* create();

    void onEnter() override;
};
