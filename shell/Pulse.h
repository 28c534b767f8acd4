#pragma once
#include "engine/Action.h"

// A picture that swells to a scale and goes back to its rest scale, each way in the same time.
class Pulse {
public:
    static engine::ActionInterval* once(float eachWay, float to, float rest);
    static engine::Action* forever(float eachWay, float to, float rest);
};
