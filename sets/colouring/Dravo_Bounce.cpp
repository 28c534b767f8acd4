/*
 * Builds the bounce as one sequence lasting twice the seconds plus the hold: 0.12 and 0.8 give
 * 1.04 s.
 */
#include "sets/colouring/Dravo_Bounce.h"

#include <vector>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

engine::Sequence* Dravo_Bounce::create(const Shape& shape, const std::function<void()>& grownStep) {
    std::vector<engine::FiniteTimeAction*> steps{engine::ScaleTo::create(shape.seconds, shape.grown)};
    // An empty function adds no step, so growing leads straight into the hold.
    if (grownStep) steps.push_back(engine::CallFunc::create(grownStep));
    steps.push_back(engine::DelayTime::create(shape.hold));
    steps.push_back(engine::ScaleTo::create(shape.seconds, shape.rest));
    return engine::Sequence::create(steps);
}
