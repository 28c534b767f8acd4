/*
 * Decides for each input whether the gate, the app or nobody gets it. Two states, read afresh on
 * each call, settle that: whether the lifecycle is in the background and whether the gate is open.
 * Presses, moves and releases ask appTakesPointer(), keys ask onScreen(), and a scripted answer
 * goes through the same key methods as typing.
 */
#include "platform/InputRouter.h"

#include <string>

#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "platform/LifecyclePairing.h"
#include "platform/ParentGateDialog.h"

bool InputRouter::onScreen() const { return !lifecycle_.inBackground(); }

bool InputRouter::appTakesPointer() {
    if (onScreen() && !gate_.isOpen()) return true;
    // The gate's opening does not end a touch by itself; the next pointer call does, here, as a
    // cancel.
    touch_.cancel();
    return false;
}

void InputRouter::press(const engine::Vec2& window) {
    if (appTakesPointer()) touch_.press(window);
}

void InputRouter::move(const engine::Vec2& window) {
    if (appTakesPointer()) touch_.move(window);
}

void InputRouter::release(const engine::Vec2& window) {
    if (appTakesPointer()) touch_.release(window);
}

void InputRouter::back() {
    if (!onScreen()) return;
    if (gate_.isOpen())
        gate_.close();
    else
        engine::KeypadDispatcher::shared().dispatchBack();
}

void InputRouter::background() {
    // Cancelled first, so the touch has ended before the app hears that it is in the background.
    touch_.cancel();
    lifecycle_.background();
}

void InputRouter::foreground() { lifecycle_.foreground(); }

void InputRouter::switchBackground() { lifecycle_.inBackground() ? foreground() : background(); }

void InputRouter::typeDigit(int digit) {
    if (onScreen()) gate_.typeDigit(digit);
}

void InputRouter::erase() {
    if (onScreen()) gate_.erase();
}

void InputRouter::submit() {
    if (onScreen()) gate_.submit();
}

void InputRouter::answerGate(bool right) {
    if (!onScreen() || !gate_.isOpen()) {
        engine::log("gate %s: no parent gate on show", right ? "pass" : "fail");
        return;
    }
    while (!gate_.typed().empty()) erase();
    // For a sum of 92 this types 9 and 2, or 9 and 3 for a wrong answer.
    for (char c : std::to_string(right ? gate_.answer() : gate_.answer() + 1)) typeDigit(c - '0');
    submit();
}
