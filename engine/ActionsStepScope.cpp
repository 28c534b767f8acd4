#include "engine/ActionsStepScope.h"

#include "engine/ActionManager.h"

namespace engine {

namespace {

struct Root {
    Action* action = nullptr;
    Node* target = nullptr;
    bool wasListed = false;
    bool wasRunning = false;
};

Root& root() {
    static Root r;
    return r;
}

bool isListed(const Action* action, const Node* target) { return ActionManager::shared().hasAction(action, target); }

}  // namespace

ActionStepScope::ActionStepScope(Action* action) {
    Root& r = root();
    if (r.action || !action || !action->getTarget()) return;
    isRoot_ = true;
    r.action = action;
    r.target = action->getTarget();
    r.wasListed = isListed(action, r.target);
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
    if (r.wasListed && !isListed(r.action, r.target)) return false;
    return true;
}

}  // namespace engine
