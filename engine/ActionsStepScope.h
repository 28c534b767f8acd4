#pragma once
#include "engine/Action.h"

namespace engine {

// The outermost action being stepped, as it was when its step began.
struct ActionStepRoot {
    Action* action = nullptr;
    Node* target = nullptr;
    bool wasListed = false;
    bool wasRunning = false;
    bool steppedByManager = false;  // the manager can tell cheaply whether it is still listed
};

// Marks the outermost action being stepped, so composites can tell, after an inner action ran a callback,
// whether that callback stopped the action or took its node off the stage. They then stop at once
// and leave their state where a later step (after re-entering) can go on from.
class ActionStepScope {
public:
    // Inner scopes (a composite inside the one being stepped) cost one test.
    explicit ActionStepScope(Action* action) {
        if (!root_.action) begin(action);
    }
    ~ActionStepScope() {
        if (isRoot_) root_ = ActionStepRoot{};
    }
    ActionStepScope(const ActionStepScope&) = delete;
    ActionStepScope& operator=(const ActionStepScope&) = delete;

    // False once the outermost action was removed from its node or its node stopped running
    // since the step began. True when no step is in progress (an action updated by hand).
    static bool stillRunning();

private:
    void begin(Action* action);
    static bool isListed(const ActionStepRoot& r);

    static inline ActionStepRoot root_;
    bool isRoot_ = false;
};

}  // namespace engine
