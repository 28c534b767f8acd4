#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static ActionManager m;
    return m;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const auto& e : entries_)
        if (e->target == target) return e.get();
    return nullptr;
}

void ActionManager::dropIfEmpty(const Node* target) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [target](const auto& e) { return e->target == target && e->actions.empty(); }),
                   entries_.end());
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: ignored an action without a target");
        return;
    }
    Entry* e = find(target);
    if (!e) {
        entries_.push_back(std::make_shared<Entry>(Entry{target, {}, paused}));
        e = entries_.back().get();
    }
    for (const auto& a : e->actions)
        if (a.get() == action) {
            log("ActionManager: action already running");
            return;
        }
    e->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : entries_) {
        auto& list = e->actions;
        auto it = std::find(list.begin(), list.end(), action);
        if (it != list.end()) {
            RefPtr<Action> keep(action);
            Node* target = e->target;
            list.erase(it);
            dropIfEmpty(target);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    auto doomed = std::move(e->actions);
    e->actions.clear();
    dropIfEmpty(target);
    // Released after the table is consistent: an action's destructor may run arbitrary code.
    doomed.clear();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (const auto& a : e->actions)
        if (a->getTag() == tag) return a.get();
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    return e ? static_cast<unsigned>(e->actions.size()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    auto entries = entries_;
    for (auto& e : entries) {
        if (e->paused || e->actions.empty()) continue;
        RefPtr<Node> keepTarget(e->target);
        auto actions = e->actions;
        for (auto& a : actions) {
            // Skip actions an earlier step stopped (a callback may stop its node's actions).
            if (std::find(e->actions.begin(), e->actions.end(), a) == e->actions.end()) continue;
            if (e->paused) break;
            a->step(dt);
            if (a->isDone()) {
                a->stop();
                removeAction(a.get());
            }
        }
    }
}

void ActionManager::reset() { entries_.clear(); }

}  // namespace engine
