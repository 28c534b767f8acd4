#pragma once
#include "engine/Scene.h"

namespace engine {

// Shows two scenes while one replaces the other. The incoming scene enters when the transition
// starts; the outgoing one keeps running and exits when it ends.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene* incoming);
    float getDuration() const { return duration_; }
    Scene* getIncoming() const { return in_.get(); }

    // Called by the director instead of a plain switch.
    void start(Scene* outgoing);
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& r, const AffineTransform& parentToWorld, float parentOpacity) override;

protected:
    virtual void startMotion() = 0;
    void finish();
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_;
    bool finished_ = false;
};

// The incoming scene moves in from the top.
class TransitionMoveInT : public TransitionScene {
public:
    static TransitionMoveInT* create(float duration, Scene* incoming);
    using TransitionScene::TransitionScene;

protected:
    void startMotion() override;
};

}  // namespace engine
