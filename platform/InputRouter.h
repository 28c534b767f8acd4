#pragma once
#include "platform/HostInput.h"
#include "platform/PointerTouch.h"

class LifecyclePairing;
class ParentGateDialog;

// Sends input where it belongs. In the background the app is off screen: only foreground gets
// through. While the parent gate is on show it takes the keys: digits, erase and submit answer
// it, Escape closes it, and clicks do nothing at all (a touch in progress is cancelled).
// Otherwise touches go to the engine's dispatcher and Escape is the back key. Background and
// foreground go, paired, to the app; a touch still down is cancelled first.
class InputRouter : public HostInput {
public:
    InputRouter(ParentGateDialog& gate, LifecyclePairing& lifecycle) : gate_(gate), lifecycle_(lifecycle) {}

    void press(const engine::Vec2& window) override;
    void move(const engine::Vec2& window) override;
    void release(const engine::Vec2& window) override;
    void cancel() override { touch_.cancel(); }
    void back() override;
    void background() override;
    void foreground() override;
    void switchBackground() override;
    void typeDigit(int digit) override;
    void erase() override;
    void submit() override;

    // A script's "gate pass" or "gate fail": types the right answer, or a wrong one, and submits.
    void answerGate(bool right);
    bool touchDown() const { return touch_.isDown(); }

private:
    // Whether a touch may reach the app: not in the background, not under the gate (a touch
    // in progress when the gate came up is cancelled).
    bool appTakesPointer();
    // Whether keys may reach the gate or the back key.
    bool onScreen() const;

    ParentGateDialog& gate_;
    LifecyclePairing& lifecycle_;
    PointerTouch touch_;
};
