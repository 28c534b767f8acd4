#include "engine/ActionsStepScope.h"

#include "engine/ActionManager.h"

namespace engine {

namespace {

struct Root {
    Action* action = nullptr;
    Node* target = nullptr;
    bool wasListed = false;
    bool wasRunning = false;
    bool steppedByManager = false;  // the manager can tell cheaply whether it is still listed
};

Root& root() {
    static Root r;
    return r;
}

bool isListed(const Root& r) {
    const ActionManager& manager = ActionManager::shared();
    return r.steppedByManager ? manager.steppedActionStillListed() : manager.hasAction(r.action, r.target);
}

}  // namespace

ActionStepScope::ActionStepScope(Action* action) {
    Root& r = root();
    if (r.action || !action || !action->getTarget()) return;
    isRoot_ = true;
    r.action = action;
    r.target = action->getTarget();
    r.steppedByManager = ActionManager::shared().isStepping(action);
    r.wasListed = r.steppedByManager || ActionManager::shared().hasAction(action, r.target);
    r.wasRunning = r.target->isRunning();
}

ActionStepScope::~ActionStepScope() {
    if (isRoot_) root() = Root{};
}

bool ActionStepScope::stillRunning() {
    const Root& r = root();
    if (!r.action) return true;
    if (r.action->getTarget() != r.target) return false;  // stop() cleared it
    if (r.wasRunning && !r.target->isRunning()) return false;
    if (r.wasListed && !isListed(r)) return false;
    return true;
}

}  // namespace engine
