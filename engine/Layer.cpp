/*
 * Keeps a node registered with the touch and key dispatchers while it runs. The enabled flags
 * record what is wanted; their setters reach the dispatchers only on a running layer, and onEnter
 * and onExit apply the flags otherwise, so a layer can be set up before it is shown.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::shared().getWinSize());
}

Layer::~Layer() {
    // Done whatever the flags say, so that the dispatchers are not left with a pointer to a
    // destroyed layer.
    TouchDispatcher::shared().removeDelegate(this);
    KeypadDispatcher::shared().removeDelegate(this);
}

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

void Layer::registerWithTouchDispatcher() {
    // Priority and swallowing are read here, so a later change counts from the next registration.
    TouchDispatcher::shared().addTargetedDelegate(this, touchPriority_, swallows_);
}

void Layer::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    if (!isRunning()) return;
    if (on) {
        registerWithTouchDispatcher();
    } else {
        TouchDispatcher::shared().removeDelegate(this);
    }
}

void Layer::setKeypadEnabled(bool on) {
    if (keypadEnabled_ == on) return;
    keypadEnabled_ = on;
    if (!isRunning()) return;
    if (on) {
        KeypadDispatcher::shared().addDelegate(this);
    } else {
        KeypadDispatcher::shared().removeDelegate(this);
    }
}

void Layer::onEnter() {
    // Node::onEnter enters the children, so a layer registers for touches before its child layers
    // and for keys after them.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled_) KeypadDispatcher::shared().addDelegate(this);
}

void Layer::onExit() {
    if (touchEnabled_) TouchDispatcher::shared().removeDelegate(this);
    if (keypadEnabled_) KeypadDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
