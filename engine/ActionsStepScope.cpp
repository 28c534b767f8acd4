#include "engine/ActionsStepScope.h"

#include <limits>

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

// The manager can only be asked by tag; a tag no game uses singles the action out.
constexpr int kProbeTag = std::numeric_limits<int>::min();

bool isListed(Action* action, Node* target) {
    int tag = action->getTag();
    action->setTag(kProbeTag);
    bool found = ActionManager::shared().getActionByTag(kProbeTag, target) == action;
    action->setTag(tag);
    return found;
}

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
