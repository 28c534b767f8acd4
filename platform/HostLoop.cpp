/*
 * Runs the app one frame per call to step: window events first, then the timeline's, then the
 * director, then the work that follows a frame. Input reaches the app through the router, which
 * also takes background changes, so the lifecycle is asked only after all events are in.
 */
#include "platform/HostLoop.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/InputRouter.h"
#include "platform/LifecyclePairing.h"
#include "platform/SettingsNotice.h"

bool HostLoop::deliver(const HostEvent& e, bool& screenshotAsked) {
    using Kind = HostEvent::Kind;
    switch (e.kind) {
        case Kind::Press: input_.press(e.point); break;
        case Kind::Move: input_.move(e.point); break;
        case Kind::Release: input_.release(e.point); break;
        case Kind::Back: input_.back(); break;
        case Kind::Background: input_.background(); break;
        case Kind::Foreground: input_.foreground(); break;
        case Kind::GatePass: input_.answerGate(true); break;
        case Kind::GateFail: input_.answerGate(false); break;
        case Kind::Mark: engine::log("mark %s", e.text.c_str()); break;
        case Kind::Screenshot:
            if (capture_) capture_(e.text);
            // Set even without a capture callback; step uses it to draw while in the background.
            screenshotAsked = true;
            break;
        case Kind::Quit: return false;
    }
    return true;
}

bool HostLoop::step() {
    // The limit is exclusive: with 60, frames 0 to 59 run.
    if (quit_ || frame_ >= frameLimit_) return false;
    if (pump_) pump_();
    bool screenshotAsked = false;
    for (const HostEvent& e : timeline_.takeDue(frame_)) {
        if (!deliver(e, screenshotAsked)) quit_ = true;
        // Events due after a quit in the same frame are dropped.
        if (quit_) break;
    }
    // The quitting frame is neither drawn nor counted.
    if (quit_) return false;

    engine::Director& director = engine::Director::shared();
    // Only the director stops in the background. The frame count goes on, so a foreground event
    // later in the timeline still comes due.
    if (!lifecycle_.inBackground())
        director.mainLoop();
    else if (screenshotAsked)
        director.drawScene();  // the app stands still, but the picture is wanted now
    // Compared after the tick, which may have replaced the scene. The pointer starts null, so the
    // first scene counts as a change too.
    if (director.getRunningScene() != shownScene_) {
        shownScene_ = director.getRunningScene();
        if (sceneChange_) sceneChange_();
    }
    if (opener_) opener_->afterFrame();
    notice_.tick();
    // Last, so that whatever asks for frame() during a step gets the number of the frame being
    // run.
    ++frame_;
    return true;
}
