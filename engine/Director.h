#pragma once
#include <cstdint>
#include <memory>

#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

class TransitionScene;

// Runs the scene on show at a fixed 1/60 s step. Each frame: a pending scene switch, actions,
// per-frame updates, timers, drawing, then the autorelease pool and the store.
class Director {
public:
    static Director& shared();
    static constexpr double kFrameInterval = 1.0 / 60.0;

    void setWinSize(const Size& s) { winSize_ = s; }
    const Size& getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Window points are pixels on the desktop; the app's layout relies on this staying 1.
    float getContentScaleFactor() const { return 1.0f; }
    // Top-left-origin window point to the engine's lower-left origin.
    Vec2 convertToGL(const Vec2& p) const { return {p.x, winSize_.height - p.y}; }

    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; the last call before it wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getPendingScene() const { return next_.get(); }
    bool isInTransition() const;

    // One frame. Does nothing while paused or stopped.
    void mainLoop();
    // Draws the running scene now, without moving time.
    void drawScene();

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double) {}
    double getAnimationInterval() const { return kFrameInterval; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    uint64_t frameCount() const { return frames_; }
    // Seconds of ticked app time.
    double totalTime() const { return frames_ * kFrameInterval; }

    void setRenderer(Renderer* r) { renderer_ = r ? r : &nullRenderer_; }
    Renderer& renderer() { return *renderer_; }
    // Called by a transition when it is over.
    void finishTransition(TransitionScene* transition, Scene* incoming);
    // Drops the scene and every engine registry (tests and a clean shutdown).
    void reset();

private:
    Director();
    void switchToPending();
    void updateDispatchers();

    Size winSize_{1152, 640};
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    uint64_t frames_ = 0;
    NullRenderer nullRenderer_;
    Renderer* renderer_;
};

}  // namespace engine
