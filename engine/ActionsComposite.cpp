/*
 * Combines actions into larger ones that run in order, side by side, a set number of times or
 * without end. Inner actions go through one cycle: startWithTarget(), update() with a local time
 * whose end is 1, then stop(). Sequence, Spawn and Repeat map their own t to that local time in
 * update(), while RepeatForever works in step() from the inner action's elapsed time. Each step()
 * opens an ActionStepScope, because an inner action may run a callback that removes the container;
 * stillRunning() is asked before going on to further actions. Started and ended flags keep the
 * cycle right when a step is cut short.
 */
#include "engine/ActionsComposite.h"

#include <algorithm>

#include "engine/ActionsStepScope.h"
#include "engine/Log.h"

namespace engine {

namespace {

// The float slack ActionInterval allows at its end, applied to every inner boundary, so an inner
// action ending at 0.5 s ends on step 30 of 1/60 s as a lone action would.
constexpr float kSlack = 1e-4f;

// A negative duration counts as 0, an instant, so running sums of durations never go down.
float durationOf(const FiniteTimeAction* a) { return std::max(0.0f, a->getDuration()); }

}  // namespace

// Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return makeAutoreleased<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return makeAutoreleased<Sequence>(actions); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
    float sum = 0;
    steps_.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        // Durations 0.5, 0 and 1 give the ends 0.5, 0.5 and 1.5: an instant shares the end of the
        // action before it, so both are finished in the same update.
        sum += durationOf(a);
        steps_.push_back(Step{RefPtr<FiniteTimeAction>(a), sum});
    }
    duration_ = sum;
}

// The copies are plain pointers only until create() passes them to the new Sequence, whose steps
// take references. Progress is not copied.
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& p : steps_) copies.push_back(p.action->clone());
    return create(copies);
}

// Only the first action starts here. The others start when their turn comes, so they read the node
// as their predecessors left it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    currentEnded_ = false;
    if (target && !steps_.empty()) {
        steps_[0].action->startWithTarget(target);
        currentStarted_ = true;
    }
}

void Sequence::step(float dt) {
    ActionStepScope scope(this);
    ActionInterval::step(dt);
}

void Sequence::update(float t) {
    if (!target_ || steps_.empty()) return;
    const size_t last = steps_.size() - 1;
    const float time = t * duration_;
    // At t >= 1 everything counts as reached, so rounding in the sums cannot leave an action
    // unfinished.
    auto reached = [&](size_t i) { return t >= 1 || time + kSlack >= steps_[i].end; };

    // Finish, in order, every action whose end has come.
    while (current_ < last && reached(current_)) {
        FiniteTimeAction* inner = steps_[current_].action.get();
        if (!currentStarted_) {
            inner->startWithTarget(target_);
            currentStarted_ = true;
        }
        if (!currentEnded_) {
            // Set before the call: if update(1) leads to the early return below, a later update()
            // does not run it a second time, and stop() still finds the action started.
            currentEnded_ = true;
            inner->update(1);
            if (!ActionStepScope::stillRunning()) return;
        }
        inner->stop();
        ++current_;
        currentStarted_ = false;
        currentEnded_ = false;
    }

    FiniteTimeAction* inner = steps_[current_].action.get();
    if (!currentStarted_) {
        inner->startWithTarget(target_);
        currentStarted_ = true;
    }
    const float d = durationOf(inner);
    if (d <= 0) {
        // Needed when the last action is an instant: the slack can bring it in just before t
        // reaches 1, and the updates that follow come here again.
        if (!currentEnded_) {  // an instant acts once however often it is reached
            currentEnded_ = true;
            inner->update(1);
        }
        return;
    }
    float local;
    if (last == 0) {
        local = t;
    } else if (current_ == last) {
        // Measured back from the end. For durations 1 and 2 at t = 0.5 this is 1 - 0.5 * 1.5 =
        // 0.25, the same as (1.5 - 1) / 2, but free of rounding at the end.
        local = 1 - (1 - t) * (duration_ / d);  // exactly 1 at t == 1
    } else {
        local = (time - (current_ > 0 ? steps_[current_ - 1].end : 0)) / d;
    }
    if (current_ > 0) {
        // An action whose start falls on this step starts at 0, not at the float noise past it.
        if (t < 1 && time - steps_[current_ - 1].end < kSlack) local = 0;
        local = std::max(local, 0.0f);
    }
    // Only the first action can see a time below 0 and only the last one above 1, so an
    // overshooting ease shows at the outer ends and not at inner boundaries.
    if (current_ < last) local = std::min(local, 1.0f);
    inner->update(local);
}

void Sequence::stop() {
    // Earlier actions were stopped as they finished, so at most the current one is left. The size
    // check covers an empty sequence.
    if (currentStarted_ && current_ < steps_.size()) steps_[current_].action->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return makeAutoreleased<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return makeAutoreleased<Spawn>(actions); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        members_.push_back(Member{RefPtr<FiniteTimeAction>(a)});
        // The longest member sets the length; with instants alone it stays 0 and all of them act
        // in the first update.
        duration_ = std::max(duration_, durationOf(a));
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& p : members_) copies.push_back(p.action->clone());
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& p : members_) {
        p.ended = false;
        // Without a target no member counts as running, so update() and stop() leave them alone.
        p.running = target != nullptr;
        if (target) p.action->startWithTarget(target);
    }
}

void Spawn::step(float dt) {
    ActionStepScope scope(this);
    ActionInterval::step(dt);
}

void Spawn::update(float t) {
    if (!target_) return;
    const float time = t * duration_;
    for (auto& p : members_) {
        if (!p.running) continue;
        const float d = durationOf(p.action.get());
        // Members of full length are not stopped here, even at t >= 1; Spawn::stop() does that.
        // With members of 1 s and 2 s, t = 0.25 is 0.5 s: the long one gets 0.25 and the short one
        // 0.5.
        if (d > 0 && d >= duration_) {
            p.action->update(t);  // the longest follow the spawn's own time, overshoot included
        } else if (d <= 0 || t >= 1 || time + kSlack >= d) {
            if (!p.ended) {
                p.ended = true;
                p.action->update(1);
                if (!ActionStepScope::stillRunning()) return;
            }
            p.action->stop();
            p.running = false;
            continue;
        } else {
            p.action->update(time / d);
        }
        if (!ActionStepScope::stillRunning()) return;
    }
}

void Spawn::stop() {
    for (auto& p : members_) {
        if (!p.running) continue;
        // Cleared before the call, so a nested stop() would not stop this member twice.
        p.running = false;
        p.action->stop();
    }
    ActionInterval::stop();
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeAutoreleased<Repeat>(action, times); }

// A null action gives zero duration and zero runs, which makes startWithTarget() and update() do
// nothing with it.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? durationOf(action) * static_cast<float>(times) : 0),
      inner_(action),
      times_(action ? times : 0) {
    if (!action) log("Repeat: null action; nothing to repeat");
}

Repeat* Repeat::clone() const { return create(inner_ ? inner_->clone() : nullptr, times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    loop_ = 0;
    innerStarted_ = false;
    innerEnded_ = false;
    if (target && inner_ && times_ > 0) {
        inner_->startWithTarget(target);
        innerStarted_ = true;
    }
}

void Repeat::step(float dt) {
    ActionStepScope scope(this);
    ActionInterval::step(dt);
}

void Repeat::update(float t) {
    if (!target_ || !inner_ || times_ == 0) return;
    const float d = durationOf(inner_.get());
    const float loops = t * static_cast<float>(times_);
    // The slack in seconds turned into a fraction of one run, as loops counts runs: for d = 0.5 it
    // is 0.0002.
    const float slack = d > 0 ? kSlack / d : 0;

    // Finishes every run that is over except the last, which gets its end from the code below and
    // its stop() from Repeat::stop(). With 3 runs at t = 0.5, loops is 1.5: one run is finished
    // and the second gets 0.5. Without a duration, all the runs happen in one update.
    while (loop_ + 1 < times_ && (t >= 1 || d <= 0 || loops + slack >= static_cast<float>(loop_ + 1))) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        if (!innerEnded_) {
            innerEnded_ = true;
            inner_->update(1);
            if (!ActionStepScope::stillRunning()) return;
        }
        inner_->stop();
        ++loop_;
        // Starting again makes the inner action read the node's present state, from which a By
        // action takes its new end.
        inner_->startWithTarget(target_);
        innerEnded_ = false;
    }

    if (!innerStarted_) {
        inner_->startWithTarget(target_);
        innerStarted_ = true;
    }
    if (d <= 0) {
        if (!innerEnded_) {
            innerEnded_ = true;
            inner_->update(1);
        }
        return;
    }
    float local = loops - static_cast<float>(loop_);  // exactly 1 at t == 1 on the last run
    if (loop_ > 0) {
        if (t < 1 && local < slack) local = 0;  // as in Sequence: a run starting on this step starts at 0
        local = std::max(local, 0.0f);
    }
    if (loop_ + 1 < times_) local = std::min(local, 1.0f);
    inner_->update(local);
}

void Repeat::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) { return makeAutoreleased<RepeatForever>(action); }

RepeatForever::RepeatForever(ActionInterval* action) : ActionInterval(0), inner_(action) {
    if (!action) log("RepeatForever: null action; nothing to repeat");
}

RepeatForever* RepeatForever::clone() const { return create(inner_ ? inner_->clone() : nullptr); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerStarted_ = false;
    if (target && inner_) {
        inner_->startWithTarget(target);
        innerStarted_ = true;
    }
}

// True only without an inner action, so that ActionManager drops the empty action after its first
// step.
bool RepeatForever::isDone() const { return !inner_; }

void RepeatForever::step(float dt) {
    ActionStepScope scope(this);
    if (!target_ || !inner_) return;
    auto restart = [this] {
        inner_->stop();
        inner_->startWithTarget(target_);
    };
    if (!innerStarted_) {
        inner_->startWithTarget(target_);
        innerStarted_ = true;
    } else if (inner_->isDone()) {
        restart();  // an earlier step was cut short before it could restart
    }
    inner_->step(dt);
    // If the action was removed during the step, the finished run is not restarted, as that would
    // start it on a node it no longer belongs to.
    if (!inner_->isDone() || !ActionStepScope::stillRunning()) return;
    // Leftover time goes on to the next run; float noise from summing frame steps does not.
    float over = inner_->getElapsed() - inner_->getDuration();
    if (over < kSlack) over = 0;
    restart();
    // The new run starts at the boundary, so an instant at its very start acts in this step (as in
    // Repeat); a run without duration waits for the next step, else it would loop here for ever.
    if (inner_->getDuration() > 0) inner_->step(over);
}

void RepeatForever::stop() {
    if (innerStarted_) inner_->stop();
    innerStarted_ = false;
    ActionInterval::stop();
}

}  // namespace engine
