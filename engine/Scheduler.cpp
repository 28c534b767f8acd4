/*
 * Runs node callbacks at intervals and per-frame node updates, in the order they were added.
 * Timers sit in timers_, which sets the firing order, and in byTarget_, which finds them by node;
 * updaters are held likewise in updaters_ and updaterOf_. Entries carry an alive flag because a
 * callback may remove some while a tick walks them. A removed timer leaves byTarget_ at once but
 * timers_ only when the next tick compacts it, while tickUpdates walks a copy.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame steps are 1/60 s in float; without slack, 12 steps fall just short of 0.2 s.
constexpr float kSlack = 1e-4f;

template <class T>
void dropDead(std::vector<std::shared_ptr<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return !t->alive; }), list.end());
}
}  // namespace

Scheduler& Scheduler::shared() {
    static Scheduler s;
    return s;
}

std::shared_ptr<Scheduler::Timer> Scheduler::find(const Node* target, const CallbackKey& key) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (const auto& t : it->second)
        if (t->alive && t->key == key) return t;
    return nullptr;
}

// Ignores a null target or empty function. A key already scheduled on the target only gets the new
// interval; its function, count, delay and pause state stay. With interval 1, repeat 3 and delay 2
// the firings come at about 2, 3 and 4 s; with delay 0, at 1, 2 and 3 s.
void Scheduler::schedule(Node* target, const CallbackKey& key, std::function<void(float)> fn, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !fn) return;
    if (auto existing = find(target, key)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    // Repeat 0 becomes 1, since counting an unsigned 0 down would wrap round.
    auto t = std::make_shared<Timer>(Timer{target, key, std::move(fn), std::max(0.0f, interval),
                                           repeat == 0 ? 1u : repeat, delay, delay > 0, 0, paused});
    byTarget_[target].push_back(t);
    timers_.push_back(std::move(t));
}

// Only marks the entry in timers_, since tickTimers may be walking that list by index and erasing
// would shift the rest.
void Scheduler::removeTimer(Timer* t) {
    if (!t->alive) return;
    t->alive = false;
    compactPending_ = true;
    auto it = byTarget_.find(t->target);
    if (it == byTarget_.end()) return;
    dropDead(it->second);
    if (it->second.empty()) byTarget_.erase(it);
}

void Scheduler::compact() {
    if (!compactPending_) return;
    dropDead(timers_);
    compactPending_ = false;
}

void Scheduler::unschedule(Node* target, const CallbackKey& key) {
    if (auto t = find(target, key)) removeTimer(t.get());
}

void Scheduler::unscheduleAll(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) {
        for (auto& t : it->second) t->alive = false;
        byTarget_.erase(it);
        compactPending_ = true;
    }
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const Node* target, const CallbackKey& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (updaterOf_.count(target)) return;
    auto u = std::make_shared<Updater>(Updater{target, paused});
    updaterOf_[target] = u;
    updaters_.push_back(std::move(u));
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = updaterOf_.find(target);
    if (it == updaterOf_.end()) return;
    it->second->alive = false;
    updaterOf_.erase(it);
    // Ticks walk tickUpdaters_, not this list, so it can shrink now; the copy's entry is already
    // marked dead and gets skipped.
    dropDead(updaters_);
}

// Marks what is scheduled now; a timer added later takes its own paused argument. Elapsed time is
// kept, so resuming carries on the wait.
void Scheduler::pauseTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end())
        for (auto& t : it->second) t->paused = true;
    auto u = updaterOf_.find(target);
    if (u != updaterOf_.end()) u->second->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end())
        for (auto& t : it->second) t->paused = false;
    auto u = updaterOf_.find(target);
    if (u != updaterOf_.end()) u->second->paused = false;
}

void Scheduler::tickUpdates(float dt) {
    tickUpdaters_.assign(updaters_.begin(), updaters_.end());
    for (auto& u : tickUpdaters_) {
        if (!u->alive || u->paused) continue;
        // Holds the node through update, which may drop its last other reference.
        RefPtr<Node> keep(u->target);
        u->target->update(dt);
    }
    tickUpdaters_.clear();
}

void Scheduler::tickTimers(float dt) {
    compact();
    // The list only grows during a tick (removals just mark timers dead), so the timers there at
    // its start are the first `count`; what a callback schedules waits for the next tick. A reset
    // ends the tick.
    const unsigned generation = generation_;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count && i < timers_.size() && generation == generation_; ++i) {
        Timer* t = timers_[i].get();
        if (!t->alive || t->paused) continue;
        t->elapsed += dt;
        float due = t->inDelay ? t->delay : t->interval;
        if (t->elapsed + kSlack < due) continue;
        // Overshoot is not carried over: interval 0.5 with a 1.2 s tick fires once and passes 1.2.
        float passed = t->elapsed;
        t->elapsed = 0;
        t->inDelay = false;
        bool last = t->remaining != kRepeatForever && --t->remaining == 0;
        // A last firing leaves the table first, so the callback can schedule itself anew.
        if (last) removeTimer(t);
        // The timer and its node stay alive through the call, even if it unschedules or resets.
        std::shared_ptr<Timer> firing = timers_[i];
        RefPtr<Node> keep(t->target);
        t->fn(passed);
    }
}

void Scheduler::reset() {
    ++generation_;
    // A tick in progress may still hold these entries after the lists are cleared, so they are
    // marked dead first.
    for (auto& t : timers_) t->alive = false;
    for (auto& u : updaters_) u->alive = false;
    timers_.clear();
    byTarget_.clear();
    updaters_.clear();
    updaterOf_.clear();
    compactPending_ = false;
}

}  // namespace engine
