/*
 * Turns mouse steps into one engine touch, where a non-null touch_ means the button is down.
 */
#include "platform/PointerTouch.h"

#include "engine/TouchDispatcher.h"

namespace {
constexpr int kMouseFinger = 0;
}

void PointerTouch::press(const engine::Vec2& window) {
    cancel();
    touch_ = engine::makeAutoreleased<engine::Touch>(kMouseFinger, window);
    engine::TouchDispatcher::shared().touchBegan(touch_.get());
}

void PointerTouch::move(const engine::Vec2& window) {
    // A move to the same point is not sent on.
    if (!touch_ || touch_->getLocation() == window) return;
    touch_->moveTo(window);
    engine::TouchDispatcher::shared().touchMoved(touch_.get());
}

void PointerTouch::release(const engine::Vec2& window) {
    if (!touch_) return;
    // The app sees the touch arrive at the release point before it ends.
    move(window);
    // touch_ is emptied before dispatch, so a handler that calls back finds no touch down; the
    // local reference keeps the touch alive meanwhile.
    engine::RefPtr<engine::Touch> ending = std::move(touch_);
    touch_.reset();
    engine::TouchDispatcher::shared().touchEnded(ending.get());
}

void PointerTouch::cancel() {
    if (!touch_) return;
    engine::RefPtr<engine::Touch> ending = std::move(touch_);
    touch_.reset();
    engine::TouchDispatcher::shared().touchCancelled(ending.get());
}
