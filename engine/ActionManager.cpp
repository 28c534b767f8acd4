#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static ActionManager m;
    return m;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second.get();
}

void ActionManager::dropIfEmpty(const Node* target) {
    auto it = index_.find(target);
    if (it == index_.end() || !it->second->actions.empty()) return;
    it->second->listed = false;
    index_.erase(it);
    compactPending_ = true;
}

void ActionManager::compact() {
    if (!compactPending_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->listed; }),
                   entries_.end());
    compactPending_ = false;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: ignored an action without a target");
        return;
    }
    Entry* e = find(target);
    if (!e) {
        auto entry = std::make_shared<Entry>(Entry{target, {}, paused});
        entries_.push_back(entry);
        index_[target] = entry;
        e = entry.get();
    }
    for (const auto& a : e->actions)
        if (a.get() == action) {
            log("ActionManager: action already running");
            return;
        }
    e->actions.emplace_back(action);
    ++e->version;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = find(action->getTarget());
    if (!e) {
        // A stopped action has no target any more; look everywhere.
        for (auto& candidate : entries_)
            if (candidate->listed && std::find(candidate->actions.begin(), candidate->actions.end(), action) !=
                                         candidate->actions.end()) {
                e = candidate.get();
                break;
            }
        if (!e) return;
    }
    auto& list = e->actions;
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) return;
    RefPtr<Action> keep(action);
    list.erase(it);
    ++e->version;
    dropIfEmpty(e->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    auto doomed = std::move(e->actions);
    e->actions.clear();
    ++e->version;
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

bool ActionManager::hasAction(const Action* action, const Node* target) const {
    Entry* e = find(target);
    return e && std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end();
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    compact();
    stepEntries_.assign(entries_.begin(), entries_.end());
    for (size_t n = 0; n < stepEntries_.size(); ++n) {
        Entry* e = stepEntries_[n].get();
        if (!e->listed || e->paused || e->actions.empty()) continue;
        RefPtr<Node> keepTarget(e->target);
        stepActions_.assign(e->actions.begin(), e->actions.end());
        const unsigned version = e->version;
        for (auto& a : stepActions_) {
            // Skip actions an earlier step stopped (a callback may stop its node's actions).
            bool changed = e->version != version;
            if (changed && std::find(e->actions.begin(), e->actions.end(), a) == e->actions.end()) continue;
            if (e->paused) break;
            a->step(dt);
            if (a->isDone()) {
                a->stop();
                auto& list = e->actions;
                auto it = std::find(list.begin(), list.end(), a);
                if (it != list.end()) {
                    list.erase(it);
                    ++e->version;
                    dropIfEmpty(e->target);
                }
            }
        }
        stepActions_.clear();
    }
    stepEntries_.clear();
}

void ActionManager::reset() {
    for (auto& e : entries_) e->listed = false;
    entries_.clear();
    index_.clear();
    compactPending_ = false;
}

}  // namespace engine
