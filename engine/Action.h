#pragma once
#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {

// Base of every action. The manager calls startWithTarget once, then step(dt) each frame
// until isDone(), then stop().
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    // A fresh copy that has not started, so composites can be run again.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    int tag_ = kNoTag;
};

// An action with a duration; update(t) gets the progress in [0, 1].
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    virtual void update(float t) = 0;
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// Done after its duration; the last step lands exactly on update(1).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(float duration) { duration_ = duration; }
    float elapsed_ = 0;
    bool finished_ = false;
};

// Done at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

}  // namespace engine
