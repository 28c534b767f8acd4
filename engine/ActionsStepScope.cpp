/*
 * Answers whether a hand-stepped action is still listed by asking the action manager.
 */
#include "engine/ActionsStepScope.h"

namespace engine {

bool ActionStepScope::listedByHand(const ActionStepRoot& r) { return ActionManager::shared().hasAction(r.action, r.target); }

}  // namespace engine
