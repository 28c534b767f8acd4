#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

bool contains(const std::vector<RefPtr<Action>>& list, const Action* action) {
    return std::find(list.begin(), list.end(), action) != list.end();
}

}  // namespace

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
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

void ActionManager::willChange(const Entry& e) {
    if (&e != stepping_.entry || snapshotTaken_) return;
    snapshot_.assign(e.actions.begin(), e.actions.end());
    snapshotTaken_ = true;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: ignored an action without a target");
        return;
    }
    Entry* e = find(target);
    if (!e) {
        entries_.push_back(std::make_unique<Entry>(Entry{target, {}, paused}));
        e = entries_.back().get();
        index_[target] = e;
    }
    if (contains(e->actions, action)) {
        log("ActionManager: action already running");
        return;
    }
    willChange(*e);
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
            if (candidate->listed && contains(candidate->actions, action)) {
                e = candidate.get();
                break;
            }
        if (!e) return;
    }
    auto& list = e->actions;
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) return;
    RefPtr<Action> keep(action);
    willChange(*e);
    list.erase(it);
    ++e->version;
    dropIfEmpty(e->target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    willChange(*e);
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
    return e && contains(e->actions, action);
}

bool ActionManager::steppedActionFoundInList() const { return contains(stepping_.entry->actions, stepping_.action); }

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::stepEntry(Entry& e, float dt) {
    stepping_ = Stepping{&e};
    for (size_t i = 0;; ++i) {
        const std::vector<RefPtr<Action>>& list = snapshotTaken_ ? snapshot_ : e.actions;
        if (i >= list.size()) break;
        // No reference of its own: the list holds the action, and a change to the list while it
        // steps first copies the list into the snapshot, which holds it to the end of this turn.
        Action* a = list[i].get();
        // Skip actions an earlier step stopped (a callback may stop its node's actions).
        if (snapshotTaken_ && !contains(e.actions, a)) continue;
        if (e.paused) break;
        stepping_.action = a;
        stepping_.version = e.version;
        a->step(dt);
        if (!a->isDone()) continue;
        a->stop();
        auto it = std::find(e.actions.begin(), e.actions.end(), a);
        if (it == e.actions.end()) continue;
        if (!snapshotTaken_) --i;  // the next action moves into this place
        // Released once the list is whole again: its destructor may change this very list.
        RefPtr<Action> finished = std::move(*it);
        e.actions.erase(it);
        ++e.version;
        dropIfEmpty(e.target);
    }
    stepping_ = Stepping{};
    snapshot_.clear();
    snapshotTaken_ = false;
}

void ActionManager::update(float dt) {
    compact();
    updating_ = true;
    const unsigned generation = generation_;
    // Targets that get their first action during this frame start on the next one.
    const size_t count = entries_.size();
    for (size_t n = 0; n < count && generation == generation_; ++n) {
        Entry& e = *entries_[n];
        // Entries, their actions and their nodes lie apart in memory: fetch ahead.
        if (n + 1 < count) __builtin_prefetch(entries_[n + 1].get());
        if (!e.actions.empty()) __builtin_prefetch(e.actions.front().get());
        if (!e.listed || e.paused || e.actions.empty()) continue;
        RefPtr<Node> keepTarget(e.target);
        stepEntry(e, dt);
    }
    updating_ = false;
    retired_.clear();
}

void ActionManager::reset() {
    for (auto& e : entries_) e->listed = false;
    if (updating_)
        for (auto& e : entries_) retired_.push_back(std::move(e));
    entries_.clear();
    index_.clear();
    compactPending_ = false;
    ++generation_;
}

}  // namespace engine
