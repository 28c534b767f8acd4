#pragma once
#include "engine/Layer.h"

namespace testing_support {

// Whatever a game leaves to the handlers after it (priority 2): counts the touches it is given.
class Below : public engine::Layer {
public:
    Below() {
        setTouchPriority(2);
        setTouchEnabled(true);
    }
    bool touchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

}  // namespace testing_support
