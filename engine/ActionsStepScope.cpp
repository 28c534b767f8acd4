#include "engine/ActionsStepScope.h"

#include "engine/ActionManager.h"

namespace engine {

bool ActionStepScope::isListed(const ActionStepRoot& r) {
    const ActionManager& manager = ActionManager::shared();
    return r.steppedByManager ? manager.steppedActionStillListed() : manager.hasAction(r.action, r.target);
}

void ActionStepScope::begin(Action* action) {
    if (!action || !action->getTarget()) return;
    isRoot_ = true;
    ActionStepRoot& r = root_;
    r.action = action;
    r.target = action->getTarget();
    r.steppedByManager = ActionManager::shared().isStepping(action);
    r.wasListed = r.steppedByManager || ActionManager::shared().hasAction(action, r.target);
    r.wasRunning = r.target->isRunning();
}

bool ActionStepScope::stillRunning() {
    const ActionStepRoot& r = root_;
    if (!r.action) return true;
    if (r.action->getTarget() != r.target) return false;  // stop() cleared it
    if (r.wasRunning && !r.target->isRunning()) return false;
    if (r.wasListed && !isListed(r)) return false;
    return true;
}

}  // namespace engine
