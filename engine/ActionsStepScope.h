#pragma once
#include "engine/Action.h"

namespace engine {

// Marks the outermost action being stepped, so composites can tell, after an inner action ran a callback,
// whether that callback stopped the action or took its node off the stage. They then stop at once
// and leave their state where a later step (after re-entering) can go on from.
class ActionStepScope {
public:
    explicit ActionStepScope(Action* action);
    ~ActionStepScope();
    ActionStepScope(const ActionStepScope&) = delete;
    ActionStepScope& operator=(const ActionStepScope&) = delete;

    // False once the outermost action was removed from its node or its node stopped running
    // since the step began. True when no step is in progress (an action updated by hand).
    static bool stillRunning();

private:
    bool isRoot_ = false;
};

}  // namespace engine
