#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"

namespace engine {

// Timers keyed by (target, callback) and the per-frame update list.
class Scheduler {
public:
    static Scheduler& shared();

    void schedule(Node* target, const CallbackKey& key, std::function<void(float)> fn, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(Node* target, const CallbackKey& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const CallbackKey& key) const;

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void tickUpdates(float dt);
    void tickTimers(float dt);

    // Drops everything (tests start clean).
    void reset();
    size_t timerCount() const { return timers_.size(); }

private:
    struct Timer {
        Node* target;
        CallbackKey key;
        std::function<void(float)> fn;
        float interval;
        unsigned remaining;  // fires left, or kRepeatForever
        float delay;
        bool inDelay;
        float elapsed = 0;
        bool paused;
        bool alive = true;
    };
    struct Updater {
        Node* target;
        bool paused;
        bool alive = true;
    };
    std::shared_ptr<Timer> find(const Node* target, const CallbackKey& key) const;
    void removeTimer(Timer* t);
    void compact();

    // Firing order is scheduling order; the per-target index keeps lookups off the whole list.
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_map<const Node*, std::vector<std::shared_ptr<Timer>>> byTarget_;
    std::vector<std::shared_ptr<Updater>> updaters_;
    std::unordered_map<const Node*, std::shared_ptr<Updater>> updaterOf_;
    bool compactPending_ = false;
    unsigned generation_ = 0;  // bumped by reset()
    // Reused each frame so ticking allocates nothing.
    std::vector<std::shared_ptr<Updater>> tickUpdaters_;
};

}  // namespace engine
