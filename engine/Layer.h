#pragma once
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

namespace engine {

// A full-window node that can take touches and the back key while it is running.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    Layer();
    ~Layer() override;

    // Registered with the dispatcher while running, at the layer's priority and swallow flag.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int p) { touchPriority_ = p; }
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool s) { swallows_ = s; }
    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

protected:
    virtual void registerWithTouchDispatcher();

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    int touchPriority_ = 0;
    bool swallows_ = true;
};

}  // namespace engine
