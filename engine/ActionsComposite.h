#pragma once
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Runs its actions one after another. Each starts when the one before has had update(1) and
// stop(), even when a frame step crosses the boundary; an instant one acts exactly once. If one
// stops this sequence or takes its node off the stage, nothing after it runs in that step.
// Null actions are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // create(a, b, c) and create(a, b, c, nullptr) both work.
    template <class... More, class = std::enable_if_t<(std::is_convertible_v<More, FiniteTimeAction*> && ...)>>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;

private:
    struct Step {
        RefPtr<FiniteTimeAction> action;
        float end;  // running sum of durations
    };
    std::vector<Step> steps_;  // one block: each frame reads an action and its end together
    size_t current_ = 0;
    bool currentStarted_ = false;
    bool currentEnded_ = false;  // got update(1)
};

// Runs its actions side by side; lasts as long as the longest. A shorter one gets update(1) and
// stop() when its own time is up.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More, class = std::enable_if_t<(std::is_convertible_v<More, FiniteTimeAction*> && ...)>>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;

private:
    struct Member {
        RefPtr<FiniteTimeAction> action;
        bool running = false;  // started and not stopped
        bool ended = false;    // got update(1)
    };
    std::vector<Member> members_;
};

// Runs an action `times` times; each run starts afresh (By actions build on the last run's end).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned loop_ = 0;
    bool innerStarted_ = false;
    bool innerEnded_ = false;
};

// Runs an action again and again; never done. Time left over at the end of a run goes to the next.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float) override {}
    void stop() override;
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    bool innerStarted_ = false;
};

}  // namespace engine
