#pragma once
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The maker's logo: the jingle and the sound preloads while it is built, a short animation,
// then the letters set's title menu 6.1 s after it is shown.
class Intro2 : public engine::Layer {
public:
    static engine::Scene* scene();
    // Plays the jingle and preloads the sounds.
    static Intro2* create();

    void onEnter() override;
    void startAnimation(float dt);
    void switchScene(float dt);

    // The window in the layer's own units, measured when the animation starts.
    const engine::Size& visibleArea() const { return visibleArea_; }

private:
    void setUp();

    engine::Size visibleArea_;
};
