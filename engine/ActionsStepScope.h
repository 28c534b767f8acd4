#pragma once
#include "engine/Action.h"
#include "engine/ActionManager.h"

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
// Every composite steps through here each frame, so the common paths stay inline.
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
    static bool stillRunning() {
        const ActionStepRoot& r = root_;
        if (!r.action) return true;
        if (r.action->getTarget() != r.target) return false;  // stop() cleared it
        if (r.wasRunning && !r.target->isRunning()) return false;
        if (!r.wasListed) return true;
        return r.steppedByManager ? ActionManager::shared().steppedActionStillListed() : listedByHand(r);
    }

private:
    void begin(Action* action) {
        Node* target = action ? action->getTarget() : nullptr;
        if (!target) return;
        isRoot_ = true;
        ActionStepRoot& r = root_;
        r.action = action;
        r.target = target;
        r.steppedByManager = ActionManager::shared().isStepping(action);
        r.wasListed = r.steppedByManager || listedByHand(r);
        r.wasRunning = target->isRunning();
    }
    // Whether an action stepped by hand (not by the manager) is in its node's list.
    static bool listedByHand(const ActionStepRoot& r);

    static inline ActionStepRoot root_;
    bool isRoot_ = false;
};

}  // namespace engine
