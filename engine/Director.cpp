/*
 * Owns the running scene and advances it one fixed step per mainLoop call. Scene requests only
 * fill next_, and the next frame that is not paused or stopped performs the switch before anything
 * ticks, so a scene is not torn down in the middle of its own update. A transition becomes the
 * running scene itself until it hands over through finishTransition, and touch and keypad input
 * stay off meanwhile.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"

namespace engine {

Director& Director::shared() {
    static Director d;
    return d;
}

// renderer_ is never null: without a real renderer, drawing goes to the null one.
Director::Director() : renderer_(&nullRenderer_) {}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: replaceScene with no scene ignored");
        return;
    }
    next_ = scene;  // a scene discarded here is released without entering
}

void Director::switchToPending() {
    // next_ is emptied before any scene callback runs, so a replaceScene made from onEnter is kept
    // for the next frame.
    RefPtr<Scene> incoming = std::move(next_);
    next_.reset();
    RefPtr<Scene> outgoing = running_;
    if (auto* transition = dynamic_cast<TransitionScene*>(incoming.get())) {
        // The outgoing scene stays running until the transition ends.
        running_ = incoming;
        // The local outgoing reference keeps the old scene alive during this call, as running_ no
        // longer holds it.
        transition->start(outgoing.get());
        updateDispatchers();
        return;
    }
    // The old scene exits and is released by the Director before the new one enters.
    if (outgoing) {
        outgoing->onExit();
        outgoing->cleanup();
    }
    running_ = incoming;
    outgoing.reset();
    updateDispatchers();
    if (running_) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition(TransitionScene* transition, Scene* incoming) {
    // A transition that is no longer the running scene must not replace its successor. The
    // incoming scene gets no onEnter from here.
    if (running_.get() != transition) return;
    running_ = incoming;
    updateDispatchers();
}

void Director::updateDispatchers() {
    bool on = !isInTransition();
    TouchDispatcher::shared().setEnabled(on);
    KeypadDispatcher::shared().setEnabled(on);
}

void Director::mainLoop() {
    if (!animating_ || paused_) return;
    // The step is constant, however late the call comes, so a slow frame slows the app instead of
    // making it jump.
    const float dt = static_cast<float>(kFrameInterval);
    if (next_) switchToPending();
    ActionManager::shared().update(dt);
    Scheduler::shared().tickUpdates(dt);
    Scheduler::shared().tickTimers(dt);
    ++frames_;
    drawScene();
    // Draining after drawing lets objects autoreleased during this frame last until it has been
    // drawn.
    AutoreleasePool::drain();
    KeyValueStore::shared().flushIfDirty();
}

void Director::drawScene() {
    renderer_->beginFrame();
    if (running_) running_->visit(*renderer_, AffineTransform::identity(), 1.0f);
    renderer_->endFrame();
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::reset() {
    if (running_) {
        // A scene that has already exited gets only cleanup. Window size and the stats flag
        // survive a reset.
        if (running_->isRunning()) running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    ActionManager::shared().reset();
    Scheduler::shared().reset();
    TouchDispatcher::shared().reset();
    KeypadDispatcher::shared().reset();
    AutoreleasePool::drain();
    paused_ = false;
    animating_ = true;
    frames_ = 0;
    renderer_ = &nullRenderer_;
}

}  // namespace engine
