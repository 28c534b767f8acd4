#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame steps are 1/60 s in float; without slack, 12 steps fall just short of 0.2 s.
constexpr float kSlack = 1e-4f;
}  // namespace

Scheduler& Scheduler::shared() {
    static Scheduler s;
    return s;
}

std::shared_ptr<Scheduler::Timer> Scheduler::find(const Node* target, const CallbackKey& key) const {
    for (const auto& t : timers_)
        if (t->alive && t->target == target && t->key == key) return t;
    return nullptr;
}

void Scheduler::schedule(Node* target, const CallbackKey& key, std::function<void(float)> fn, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !fn) return;
    if (auto existing = find(target, key)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    auto t = std::make_shared<Timer>(Timer{target, key, std::move(fn), std::max(0.0f, interval),
                                           repeat == 0 ? 1u : repeat, delay, delay > 0, 0, paused});
    timers_.push_back(std::move(t));
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& t) {
    t->alive = false;
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void Scheduler::unschedule(Node* target, const CallbackKey& key) {
    if (auto t = find(target, key)) removeTimer(t);
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->alive = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->alive; }),
                  timers_.end());
    unscheduleUpdate(target);
}

bool Scheduler::isScheduled(const Node* target, const CallbackKey& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    for (auto& u : updaters_)
        if (u->alive && u->target == target) return;
    updaters_.push_back(std::make_shared<Updater>(Updater{target, paused}));
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& u : updaters_)
        if (u->target == target) u->alive = false;
    updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](const auto& u) { return !u->alive; }),
                    updaters_.end());
}

void Scheduler::pauseTarget(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
    for (auto& u : updaters_)
        if (u->target == target) u->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = false;
    for (auto& u : updaters_)
        if (u->target == target) u->paused = false;
}

void Scheduler::tickUpdates(float dt) {
    auto snapshot = updaters_;
    for (auto& u : snapshot) {
        if (!u->alive || u->paused) continue;
        RefPtr<Node> keep(u->target);
        u->target->update(dt);
    }
}

void Scheduler::tickTimers(float dt) {
    auto snapshot = timers_;
    for (auto& t : snapshot) {
        if (!t->alive || t->paused) continue;
        t->elapsed += dt;
        float due = t->inDelay ? t->delay : t->interval;
        if (t->elapsed + kSlack < due) continue;
        float passed = t->elapsed;
        t->elapsed = 0;
        t->inDelay = false;
        bool last = t->remaining != kRepeatForever && --t->remaining == 0;
        // A last firing leaves the table first, so the callback can schedule itself anew.
        if (last) removeTimer(t);
        RefPtr<Node> keep(t->target);
        auto fn = t->fn;
        fn(passed);
    }
}

void Scheduler::reset() {
    for (auto& t : timers_) t->alive = false;
    for (auto& u : updaters_) u->alive = false;
    timers_.clear();
    updaters_.clear();
}

size_t Scheduler::timerCount() const { return timers_.size(); }

}  // namespace engine
