/*
 * Runs composite actions on nodes against a stepped frame clock and compares what the nodes, the
 * probes' journal or plain call counters show with worked-out results. Most tests are tables: each
 * case holds a function that builds its action, the loop gives a new node that action, steps the
 * frames and checks. The tables hold factories rather than finished actions because the
 * autorelease pool drains after each frame and would drop actions that nobody runs yet. Unless a
 * case sets its own step, a frame is 1/60 s, so expected step counts are seconds times 60. Many
 * values are compared with EXPECT_EQ on purpose: landing close to the end is not enough.
 */
#include <functional>
#include <string>
#include <utility>

#include "ActionTestSupport.h"
#include "engine/ActionEase.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "harness/LogCapture.h"

using namespace engine;
using action_test::ActionFixture;
using action_test::Journal;
using action_test::ProbeAction;
using action_test::TrackedNode;

namespace {

// Neither fixture adds anything to ActionFixture. They only sort the tests into two suites, so
// that a test filter can pick one group.
class SequenceTest : public ActionFixture {};
class ActionsCompositeTest : public ActionFixture {};

ProbeAction* probe(float d, const char* name, Journal* j) { return ProbeAction::create(d, name, j); }

// The order in which inner actions start, see their time, end on exactly 1 and stop, for frame steps that
// do not line up with the boundaries.
TEST_F(ActionsCompositeTest, InnerActionsStartEndAndStopInOrderAcrossSteps) {
    // The step length is part of a case, since it decides where a frame falls relative to the
    // inner boundaries. The expected text covers the run from the first start to the last of the
    // given steps.
    struct Case {
        const char* name;
        std::function<Action*(Journal*)> make;
        float dt;
        int steps;
        std::string expected;
    };
    // An inner progress is the time since that action's own start over its duration. In the first
    // case 0.1 s steps meet a boundary at 0.25: the third step is at 0.3, so A ends on 1 and B
    // gets (0.3 - 0.25) / 0.25 = 0.20. In Repeat the fifth step lands on 0.5, so one run ends and
    // the next already shows 0.00. The ease cubes the time: the second step gives 0.5^3 = 0.125,
    // which is 0.25 of A, and the last one carries B from its start straight to 1.
    const std::vector<Case> cases = {
        {"Sequence with a boundary inside a step",
         [](Journal* j) { return Sequence::create(probe(0.25f, "A", j), probe(0.25f, "B", j)); }, 0.1f, 5,
         "A start, A 0.40, A 0.80, A 1, A stop, B start, B 0.20, B 0.60, B 1, B stop"},
        {"Sequence with a step over a whole inner action",
         [](Journal* j) { return Sequence::create(probe(0.1f, "A", j), probe(0.1f, "B", j), probe(0.1f, "C", j)); },
         0.25f, 2, "A start, A 1, A stop, B start, B 1, B stop, C start, C 0.50, C 1, C stop"},
        {"Spawn", [](Journal* j) { return Spawn::create(probe(0.25f, "A", j), probe(0.5f, "B", j)); }, 0.1f, 5,
         "A start, B start, A 0.40, B 0.20, A 0.80, B 0.40, A 1, A stop, B 0.60, B 0.80, B 1, B stop"},
        {"Repeat", [](Journal* j) { return Repeat::create(probe(0.25f, "A", j), 3); }, 0.1f, 8,
         "A start, A 0.40, A 0.80, A 1, A stop, A start, A 0.20, A 0.60, A 1, A stop, "
         "A start, A 0.00, A 0.40, A 0.80, A 1, A stop"},
        {"RepeatForever hands leftover time to the next run",
         [](Journal* j) { return RepeatForever::create(Sequence::create(probe(0.25f, "A", j), probe(0.25f, "B", j))); },
         0.15f, 5,
         "A start, A 0.60, A 1, A stop, B start, B 0.20, B 0.80, B 1, B stop, "
         "A start, A 0.40, A 1, A stop, B start, B 0.00"},
        {"Ease over a Sequence",
         [](Journal* j) { return EaseIn::create(Sequence::create(probe(0.5f, "A", j), probe(0.5f, "B", j)), 3); },
         0.25f, 4, "A start, A 0.03, A 0.25, A 0.84, A 1, A stop, B start, B 1, B stop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Journal journal;
        Node* n = addNode();
        n->runAction(c.make(&journal));
        frames(c.steps, c.dt);
        // The journal is compared as one string, so a missing, doubled or misplaced event fails as
        // surely as a wrong progress.
        EXPECT_EQ(journal.joined(), c.expected);
    }
}

// The step on which a call fires is checked along with the number of times it fires, so a call
// that comes a frame late fails as well.
TEST_F(SequenceTest, InstantActionsActAtTheirTimeExactlyOnce) {
    struct Case {
        const char* name;
        // The action's factory is handed a maker of calls, because the calls must write into the
        // list and read the step counter that belong to the running case.
        std::function<Action*(std::function<CallFunc*(const char*)>)> make;
        int steps;
        std::vector<std::pair<std::string, int>> expected;  // (call, step)
        int idleStep;                                        // -1: never done
    };
    // A call at time zero belongs to step 1. In the Repeat case the runs begin at 0, 0.25 and 0.5
    // s, hence steps 1, 15 and 30, and the end at step 45 must not start a fourth run;
    // RepeatForever does start one there. In the cases about 60 float steps the sum stays a hair
    // below one second, and the boundary still has to count as reached on step 60, not 61.
    const std::vector<Case> cases = {
        {"a delay then a call", [](auto call) { return Sequence::create(DelayTime::create(0.5f), call("b")); }, 40,
         {{"b", 30}}, 30},
        {"calls between delays",
         [](auto call) {
             return Sequence::create(call("a"), DelayTime::create(0.5f), call("b"), DelayTime::create(0.25f), call("c"));
         },
         60, {{"a", 1}, {"b", 30}, {"c", 45}}, 45},
        {"Repeat of a call and a delay",
         [](auto call) { return Repeat::create(Sequence::create(call("a"), DelayTime::create(0.25f)), 3); }, 60,
         {{"a", 1}, {"a", 15}, {"a", 30}}, 45},
        {"RepeatForever of a call and a delay",
         [](auto call) { return RepeatForever::create(Sequence::create(call("a"), DelayTime::create(0.25f))); }, 50,
         {{"a", 1}, {"a", 15}, {"a", 30}, {"a", 45}}, -1},
        {"a call on a boundary that 60 float steps fall just short of",
         [](auto call) { return Sequence::create(DelayTime::create(1), call("b"), DelayTime::create(1)); }, 130,
         {{"b", 60}}, 120},
        {"Repeat with runs ending where 60 float steps fall just short",
         [](auto call) { return Repeat::create(Sequence::create(call("a"), DelayTime::create(1)), 2); }, 130,
         {{"a", 1}, {"a", 60}}, 120},
        {"Spawn of a call and a delay",
         [](auto call) { return Spawn::create(DelayTime::create(0.5f), call("a")); }, 40, {{"a", 1}}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        std::vector<std::pair<std::string, int>> fired;
        // The counter is still 0 while runAction is at work, so a call that fired right there
        // would be recorded with step 0 and fail the comparison.
        int step = 0;
        auto call = [&](const char* name) {
            return CallFunc::create([&fired, &step, name] { fired.emplace_back(name, step); });
        };
        Node* n = addNode();
        n->runAction(c.make(call));
        int idle = -1;
        // The loop counts with the outer variable because the callbacks read it by reference. It
        // goes on after the node is idle, so that a call firing again later would be caught.
        for (step = 1; step <= c.steps; ++step) {
            frame();
            // Only the first idle step is kept. An endless action leaves the value at -1.
            if (idle < 0 && n->numberOfRunningActions() == 0) idle = step;
        }
        EXPECT_EQ(fired, c.expected);
        EXPECT_EQ(idle, c.idleStep);
    }
}

// An elastic ease takes the sequence past its end and back again several times.
TEST_F(SequenceTest, FinalCallActsOnceUnderAnOvershootingEase) {
    // The call sits at the very end of the sequence, the point that the eased time crosses
    // repeatedly.
    Node* n = addNode();
    int calls = 0;
    n->runAction(EaseElasticOut::create(
        Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++calls; }))));
    // The ease finishes by its own one second, although the eased time has passed the sequence's
    // end earlier.
    EXPECT_EQ(framesUntilIdle(n), 60);
    EXPECT_EQ(calls, 1);
}

// A duration of zero gives no progress to divide by, so such actions have to be carried out whole
// when their turn comes, at the front, in the middle and at the end of a sequence.
TEST_F(SequenceTest, ZeroDurationActionsEachActOnce) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Sequence::create({MoveTo::create(0, Vec2(5, 5)), DelayTime::create(0),
                                   MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0, Vec2(0, 3)),
                                   CallFunc::create([&] { ++calls; })}));
    frame();
    // Within one frame the node jumps to (5, 5), the empty delay passes, and the half-second move
    // makes its first step from there: 10 * (1/60) / 0.5 = 10/30.
    EXPECT_NEAR(n->getPositionX(), 5 + 10.0f / 30, 1e-4);
    // The upward move has no duration either, but it waits behind the half-second one, so y must
    // not change yet.
    EXPECT_EQ(n->getPositionY(), 5);
    EXPECT_EQ(calls, 0);
    // The whole sequence takes 30 frames and one has already been stepped.
    EXPECT_EQ(framesUntilIdle(n), 29);
    // The sideways move starts from the jump's target: 5 + 10 = 15, then 5 + 3 = 8.
    EXPECT_EQ(n->getPosition(), Vec2(15, 8));
    EXPECT_EQ(calls, 1);

    // Only instants: all act in the first step, each once (an even count would undo the toggle).
    Node* m = addNode();
    m->runAction(Sequence::create(ToggleVisibility::create(), ToggleVisibility::create(), ToggleVisibility::create(),
                                  MoveBy::create(0, Vec2(1, 0)), MoveBy::create(0, Vec2(1, 0))));
    EXPECT_EQ(framesUntilIdle(m), 1);
    EXPECT_FALSE(m->isVisible());
    // Each move adds 1, so a skipped one would leave x at 1 and a doubled one would bring it to 3.
    EXPECT_EQ(m->getPosition(), Vec2(2, 0));
}

TEST_F(SequenceTest, NullActionsAreSkipped) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        int idleStep;
        Vec2 end;
    };
    // A null takes no time and no place: the rest still needs its 30 steps and lands on (10, 0).
    // With nothing left to run, the factory must still give an action that can be run and that is
    // done in the first frame without moving the node.
    const std::vector<Case> cases = {
        {"list with nulls", [] { return Sequence::create({nullptr, MoveBy::create(0.5f, Vec2(10, 0)), nullptr}); }, 30,
         {10, 0}},
        {"variadic with a closing null",
         [] { return Sequence::create(MoveBy::create(0.25f, Vec2(5, 0)), MoveBy::create(0.25f, Vec2(5, 0)), nullptr); },
         30, {10, 0}},
        {"two-action form with a null",
         [] { return Sequence::createWithTwoActions(nullptr, MoveBy::create(0.5f, Vec2(10, 0))); }, 30, {10, 0}},
        {"Spawn with a null", [] { return Spawn::create({nullptr, MoveBy::create(0.5f, Vec2(10, 0))}); }, 30, {10, 0}},
        {"only nulls", [] { return Sequence::create({nullptr, nullptr}); }, 1, {0, 0}},
        {"empty list", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); }, 1, {0, 0}},
        {"empty Spawn", [] { return Spawn::create(std::vector<FiniteTimeAction*>{}); }, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->runAction(c.make());
        // The helper looks at the node only after a frame, so 1 is the smallest result and stands
        // for an action without duration.
        EXPECT_EQ(framesUntilIdle(n), c.idleStep);
        EXPECT_EQ(n->getPosition(), c.end);
    }
}

// Durations and distances are picked so that binary floats cannot hold them exactly. That brings
// out rounding errors in the landing point and boundaries missed by one step.
TEST_F(ActionsCompositeTest, LandsExactlyAndOnTime) {
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<Action*()> make;
        int steps;
        std::function<void(Node*)> check;
    };
    // The cases that use this for their check are about timing alone: their parts add up to one
    // second, or the longest lasts that long, and they must be done in 60 steps rather than 61.
    auto none = [](Node*) {};
    const std::vector<Case> cases = {
        {"Sequence of two MoveBy", [](Node* n) { n->setPosition(0.3f, 0.9f); },
         [] { return Sequence::create(MoveBy::create(0.35f, Vec2(0.1f, 0.7f)), MoveBy::create(0.4f, Vec2(0.2f, -0.3f))); },
         45, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.9f) + Vec2(0.1f, 0.7f) + Vec2(0.2f, -0.3f)); }},
        {"nested Sequences", [](Node* n) { n->setPosition(0.3f, 0.9f); },
         [] {
             // The inner sequence ends at 0.4 s, exactly where the outer one passes on to its last
             // move. The last move must start from the inner one's exact end, and all is done
             // after 0.6 s, or 36 steps.
             return Sequence::create(Sequence::create(MoveBy::create(0.2f, Vec2(0.1f, 0.7f)),
                                                      MoveBy::create(0.2f, Vec2(0.2f, -0.3f))),
                                     MoveBy::create(0.2f, Vec2(1.3f, 2.9f)));
         },
         36,
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.9f) + Vec2(0.1f, 0.7f) + Vec2(0.2f, -0.3f) + Vec2(1.3f, 2.9f));
         }},
        {"Repeat of a ScaleBy", [](Node* n) { n->setScale(1.5f); },
         [] { return Repeat::create(ScaleBy::create(0.3f, 1.1f), 5); }, 90,
         [](Node* n) {
             // The factor is multiplied in once per run, as the repeats do it. A single
             // multiplication by a power of 1.1 could round differently and fail the exact
             // comparison.
             float s = 1.5f;
             for (int i = 0; i < 5; ++i) s *= 1.1f;
             EXPECT_EQ(n->getScale(), s);
         }},
        {"Repeat of a move then a scale",
         [](Node* n) {
             n->setPosition(0.7f, 0.2f);
             n->setScale(1.5f);
         },
         [] {
             return Repeat::create(
                 Sequence::create(MoveBy::create(0.25f, Vec2(3.3f, 0.1f)), ScaleBy::create(0.25f, 1.1f)), 3);
         },
         90,
         [](Node* n) {
             // The expected state is built run by run in the same order as the action changes it.
             // Adding three times the distance at once may give another last bit.
             Vec2 p(0.7f, 0.2f);
             float s = 1.5f;
             for (int i = 0; i < 3; ++i) {
                 p = p + Vec2(3.3f, 0.1f);
                 s *= 1.1f;
             }
             EXPECT_EQ(n->getPosition(), p);
             EXPECT_EQ(n->getScale(), s);
         }},
        {"Spawn",
         [](Node* n) {
             n->setPosition(0.3f, 0.9f);
             n->setScale(3.5f);
             n->setRotation(12.7f);
         },
         [] {
             // The longest part sets the length of 60 steps. The scale is done after 30 and the
             // rotation after 45, and both must still hold their exact ends when the move
             // finishes.
             return Spawn::create(MoveBy::create(1, Vec2(0.1f, 0.7f)), ScaleTo::create(0.5f, 1.1f),
                                  RotateBy::create(0.75f, 33.3f));
         },
         60,
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.9f) + Vec2(0.1f, 0.7f));
             EXPECT_EQ(n->getScale(), 1.1f);
             EXPECT_EQ(n->getRotation(), 12.7f + 33.3f);
         }},
        {"ease over a Sequence", [](Node* n) { n->setPosition(0.3f, 0.9f); },
         [] {
             // The ease bends the time between start and end only, so the landing point and the 45
             // steps are the same as for the plain sequence.
             return EaseInOut::create(
                 Sequence::create(MoveBy::create(0.35f, Vec2(0.1f, 0.7f)), MoveBy::create(0.4f, Vec2(0.2f, -0.3f))), 2);
         },
         45, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 0.9f) + Vec2(0.1f, 0.7f) + Vec2(0.2f, -0.3f)); }},
        {"Sequence of two half-second delays", none,
         [] { return Sequence::create(DelayTime::create(0.5f), DelayTime::create(0.5f)); }, 60, none},
        {"Repeat of a quarter-second delay four times", none, [] { return Repeat::create(DelayTime::create(0.25f), 4); },
         60, none},
        {"Spawn of one second and half a second", none,
         [] { return Spawn::create(DelayTime::create(1), DelayTime::create(0.5f)); }, 60, none},
        {"ease of a one-second move", none, [] { return EaseIn::create(MoveBy::create(1, Vec2(60, 0)), 2); }, 60,
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(60, 0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        c.prepare(n);
        n->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(n), c.steps);
        c.check(n);
    }
}

// On the step where one inner action ends and the next begins, the node shows exactly the first one's
// end: the next starts at 0, not at the float noise of the summed steps.
TEST_F(ActionsCompositeTest, BoundaryStepShowsTheExactEndOfTheActionBefore) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    const std::vector<Case> cases = {
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(10, 0))); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 2); }},
        {"RepeatForever", [] { return RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->runAction(c.make());
        // Half a second brings the clock to the boundary, where the second move has just started.
        // Any time handed on to it by mistake would push x past 10.
        frames(30);
        EXPECT_EQ(n->getPosition(), Vec2(10, 0));
        frames(30);
        // The second move builds on the end of the first, so an inexact first landing would show
        // up here too.
        EXPECT_EQ(n->getPosition(), Vec2(20, 0));
    }
}

TEST_F(ActionsCompositeTest, SpawnRunsItsActionsTogetherForTheLongest) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(Spawn::create(MoveBy::create(1, Vec2(60, 0)), ScaleTo::create(0.5f, 2),
                               CallFunc::create([&] { ++calls; })));
    frame();
    // The call has no duration of its own and fires in the first frame, not when the whole spawn
    // ends.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
    // The scale goes from 1 to 2 in 30 frames, so the first one adds 1/30; the move covers 60
    // units in 60 frames and adds 1.
    EXPECT_NEAR(n->getScale(), 1 + 1.0f / 30, 1e-4);
    // After 30 frames in all the scale is complete while the move is only half way, at 30.
    frames(29);
    EXPECT_EQ(n->getScale(), 2.0f);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(framesUntilIdle(n), 30);
    EXPECT_EQ(n->getPosition(), Vec2(60, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsCompositeTest, RepeatForeverRestartsCleanlyEachLoop) {
    Node* n = addNode();
    n->setPosition(1, 1);
    int loops = 0;
    // One loop lasts a second. The sideways moves cancel out and y gains 5, so a loop that started
    // from a wrong position would leave a trace in x or y.
    n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                                        MoveBy::create(0.5f, Vec2(-10, 5)),
                                                        CallFunc::create([&] { ++loops; }))));
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(testing::Message() << "loop " << k);
        // One frame short of the loop's end the call must not have fired; the next frame completes
        // the loop and counts it.
        frames(59);
        EXPECT_EQ(loops, k - 1);
        frame();
        EXPECT_EQ(loops, k);
        // Each run starts where the last one left the node, so y grows while x returns: after loop
        // 3 the node stands at (1, 16).
        EXPECT_EQ(n->getPosition(), Vec2(1, 1 + 5.0f * static_cast<float>(k)));
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
    }

    // A run without duration comes round once per frame, not over and over within one.
    Node* m = addNode();
    int calls = 0;
    // A run here uses up no time, so looping until the frame's time is spent would not end.
    m->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
    frames(10);
    EXPECT_EQ(calls, 10);
}

// What a callback inside a composite can do to the action or its node; afterwards nothing later in
// the action may run, in that step or any other.
TEST_F(SequenceTest, NothingRunsAfterACallbackStopsTheAction) {
    // One thing a callback may do to its own surroundings, with what should be left after that
    // frame. The count of actions is looked at only when the node is still alive.
    struct Disruption {
        const char* name;
        std::function<void(Node*)> act;
        bool freesNode;
        unsigned actionsLeft;
    };
    // The new action in the last entry lasts 10 s, far beyond the frames stepped here. It must
    // survive, which shows that halting the old action does not take the new one along.
    const std::vector<Disruption> disruptions = {
        {"removes the node with cleanup", [](Node* n) { n->removeFromParent(); }, true, 0},
        {"stops all the node's actions", [](Node* n) { n->stopAllActions(); }, false, 0},
        {"stops its action by tag", [](Node* n) { n->stopActionByTag(7); }, false, 0},
        {"stops all and runs a new action",
         [](Node* n) {
             n->stopAllActions();
             n->runAction(DelayTime::create(10));
         },
         false, 1},
    };
    // Puts the disrupted sequence inside another action. The second argument is an extra action
    // that must not run either; wrappers with room for only one inner action ignore it.
    struct Wrapper {
        const char* name;
        std::function<Action*(ActionInterval* inner, FiniteTimeAction* after)> wrap;
    };
    // In the Spawn the neighbour's delay ends in the same step as the disruption and its call
    // comes later in the order, so the spawn has to notice the stop between two of its parts. The
    // repeating wrappers must not begin another run.
    const std::vector<Wrapper> wrappers = {
        {"alone", [](ActionInterval* inner, FiniteTimeAction*) { return inner; }},
        {"inside a Sequence",
         [](ActionInterval* inner, FiniteTimeAction* after) { return Sequence::create(inner, after); }},
        {"inside a Spawn, beside an action due in the same step",
         [](ActionInterval* inner, FiniteTimeAction* after) {
             return Spawn::create(inner, Sequence::create(DelayTime::create(0.1f), after));
         }},
        {"inside a Repeat", [](ActionInterval* inner, FiniteTimeAction*) { return Repeat::create(inner, 3); }},
        {"inside a RepeatForever", [](ActionInterval* inner, FiniteTimeAction*) { return RepeatForever::create(inner); }},
        {"inside an ease", [](ActionInterval* inner, FiniteTimeAction*) { return EaseIn::create(inner, 2); }},
    };
    for (const auto& d : disruptions) {
        for (const auto& w : wrappers) {
            SCOPED_TRACE(testing::Message() << d.name << ", " << w.name);
            bool freed = false;
            Node* n = addNode(TrackedNode::create(&freed));
            int disrupted = 0, after = 0;
            // The delay ends on the sixth frame. The counting call and the jump to (99, 99) behind
            // the disruption have no duration, so they are due within that very step and would run
            // if the sequence simply went on.
            ActionInterval* inner = Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* self) {
                                                          ++disrupted;
                                                          d.act(self);
                                                      }),
                                                      CallFunc::create([&] { ++after; }), MoveTo::create(0, Vec2(99, 99))});
            Action* action = w.wrap(inner, CallFunc::create([&] { ++after; }));
            // The tag belongs on the outermost action, because that is the one the node runs and
            // the one a stop by tag must find.
            action->setTag(7);
            n->runAction(action);
            // Five frames make about 0.083 s, just short of the delay of 0.1 s.
            frames(5);
            EXPECT_EQ(disrupted, 0);
            frame();
            EXPECT_EQ(disrupted, 1);
            EXPECT_EQ(after, 0);
            EXPECT_EQ(freed, d.freesNode);  // a removed node goes at the end of the frame
            // The pointer to the node is dangling once the node is freed, so nothing below may use
            // it.
            if (freed) continue;
            EXPECT_EQ(n->numberOfRunningActions(), d.actionsLeft);
            // Thirty frames are enough for five more runs of the 0.1 s sequence, so a repeat that
            // carried on would raise the count.
            frames(30);
            EXPECT_EQ(disrupted, 1);
            EXPECT_EQ(after, 0);
            EXPECT_EQ(n->getPosition(), Vec2(0, 0));
            // There is no scope object that clears the stage in this test, so a node that is still
            // alive has to be taken off by hand.
            n->removeFromParent();
        }
    }
}

TEST_F(SequenceTest, RemovedNodeIsFreedAtTheEndOfTheFrame) {
    bool freed = false;
    Node* n = addNode(TrackedNode::create(&freed));
    // The node goes away with a full second of movement still ahead of it in the sequence, which
    // must not reach for its target any more.
    n->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                  MoveBy::create(1, Vec2(10, 0))));
    // The sixth frame ends the delay and removes the node; the drain at the end of the same frame
    // then frees it.
    frames(6);
    EXPECT_TRUE(freed);
    EXPECT_EQ(root_->getChildrenCount(), 0u);
    frames(10);  // nothing left that points at it
}

// Off the stage without cleanup the action pauses mid-step; back on, it goes on from there.
TEST_F(SequenceTest, ResumesWhereItHaltedWhenTheNodeComesBack) {
    // The test holds the node itself, since its parent lets go of it during the run and the pool
    // drains after the frame.
    RefPtr<Node> n = addNode();
    int after = 0;
    // Both calls are due at 0.1 s, so the halt falls between two actions of the same step, and the
    // second call has to be kept for later.
    n->runAction(Sequence::create(DelayTime::create(0.1f),
                                  CallFuncN::create([](Node* self) { self->removeFromParentAndCleanup(false); }),
                                  CallFunc::create([&] { ++after; }), MoveBy::create(0.5f, Vec2(30, 0))));
    frames(6);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(after, 0);
    // Were the action still running, these 20 frames would fire the call and carry the node about
    // 20 units.
    frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));

    // The root is on stage, so adding the node back sets its actions going again.
    root_->addChild(n.get());
    frame();
    // The call left over from the halted step is made up for in the first frame back, once.
    EXPECT_EQ(after, 1);
    // Only the fact that the action finishes is checked here, since the helper gives -1 if it does
    // not. The exact number of frames is left open.
    EXPECT_GT(framesUntilIdle(n.get()), 0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(n->getPosition(), Vec2(30, 0));
}

TEST_F(ActionsCompositeTest, StoppingActionsFromAnotherCallbackIsSafe) {
    struct Case {
        const char* name;
        bool callerFirst;  // the caller's node got its action before the victim
        bool sameNode;
        float victimX;  // where the victim's move stands after the step of the call
    };
    // The victim moves 1 unit per frame and the call comes in the sixth. If the victim's turn is
    // after the call it has made 5 steps, if before it has made 6.
    const std::vector<Case> cases = {
        {"another node's actions, stopped before they step", true, false, 5},
        {"another node's actions, stopped after they stepped", false, false, 6},
        {"the same node's later action", true, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* caller = addNode();
        Node* victim = c.sameNode ? caller : addNode();
        auto stopper = Sequence::create(DelayTime::create(0.1f), CallFunc::create([victim] { victim->stopAllActions(); }));
        auto move = MoveBy::create(1, Vec2(60, 0));
        // The order of the runAction calls decides who steps first within a frame, so it must
        // follow the flag of the case.
        if (c.callerFirst) {
            caller->runAction(stopper);
            victim->runAction(move);
        } else {
            victim->runAction(move);
            caller->runAction(stopper);
        }
        frames(6);
        EXPECT_NEAR(victim->getPositionX(), c.victimX, 1e-3);
        EXPECT_EQ(victim->numberOfRunningActions(), 0u);
        // Ten further frames show that the move has really ended and was not merely held up for
        // one frame.
        frames(10);
        EXPECT_NEAR(victim->getPositionX(), c.victimX, 1e-3);
    }

    // The victim is removed and freed while its entry is still ahead in the frame.
    bool freed = false;
    Node* caller = addNode();
    Node* victim = addNode(TrackedNode::create(&freed));
    caller->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
    victim->runAction(MoveBy::create(1, Vec2(60, 0)));
    frame();
    // Freed within this one frame: the manager had to pass over the victim's entry without
    // touching the node after its release.
    EXPECT_TRUE(freed);
}

TEST_F(ActionsCompositeTest, CanBeStoppedFromOutsideAtAnyTimeAndRunAgain) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        int runSteps;
        // Works from the place where the action was stopped, since the second run starts there.
        // The distances are added one by one, in the order in which the action applies them.
        std::function<Vec2(Vec2)> after;  // position after runSteps from p
        bool endless;
    };
    const std::vector<Case> cases = {
        {"Sequence",
         [] { return Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), MoveBy::create(0.25f, Vec2(0, 10))); }, 30,
         [](Vec2 p) { return p + Vec2(10, 0) + Vec2(0, 10); }, false},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), ScaleBy::create(0.25f, 2)); }, 30,
         [](Vec2 p) { return p + Vec2(10, 0); }, false},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(5, 0)), 2); }, 30,
         [](Vec2 p) { return p + Vec2(5, 0) + Vec2(5, 0); }, false},
        {"RepeatForever",
         [] {
             return RepeatForever::create(
                 Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), MoveBy::create(0.25f, Vec2(-10, 0))));
         },
         30, [](Vec2 p) { return p + Vec2(10, 0) + Vec2(-10, 0); }, true},
        {"ease", [] { return EaseInOut::create(MoveBy::create(0.5f, Vec2(10, 0)), 2); }, 30,
         [](Vec2 p) { return p + Vec2(10, 0); }, false},
    };
    enum class How { Action, Tag, All };
    for (const auto& c : cases) {
        // The stops fall before the first step, after it, around the boundary at 15 steps (0.25 s)
        // where inner actions change over, and one step before the end at 30.
        for (int stopAt : {0, 1, 14, 15, 16, 29}) {
            for (How how : {How::Action, How::Tag, How::All}) {
                SCOPED_TRACE(testing::Message() << c.name << ", stopped after " << stopAt << " steps by way "
                                                << static_cast<int>(how));
                Node* n = addNode();
                n->setPosition(0.7f, 0.2f);
                // The reference keeps the action alive after the node has dropped it, so that the
                // same object can be run a second time.
                RefPtr<Action> action = c.make();
                action->setTag(5);
                n->runAction(action.get());
                frames(stopAt);
                if (how == How::Action) n->stopAction(action.get());
                if (how == How::Tag) n->stopActionByTag(5);
                if (how == How::All) n->stopAllActions();
                EXPECT_EQ(n->numberOfRunningActions(), 0u);
                const Vec2 p = n->getPosition();
                // A stopped action must leave the node exactly where it is, even when it was
                // stopped between two steps of an inner action.
                frames(20);
                EXPECT_EQ(n->getPosition(), p);

                n->runAction(action.get());
                frames(c.runSteps);
                // The second run goes its full length with no progress left from the first. A
                // sequence stopped after 15 steps at about (10.7, 0.2) ends near (20.7, 10.2).
                EXPECT_EQ(n->getPosition(), c.after(p));
                EXPECT_EQ(n->numberOfRunningActions(), c.endless ? 1u : 0u);
                n->removeFromParent();
            }
        }
    }
}

// A clone shares nothing with its original: both run at once on different nodes.
TEST_F(ActionsCompositeTest, ClonesRunIndependently) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
    };
    // Each entry travels (10, 0) in half a second, so one check after 30 frames fits them all. The
    // jump is back at height 0 by then, and the endless repeat has just finished a loop.
    const std::vector<Case> cases = {
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.25f, Vec2(4, 0)), MoveBy::create(0.25f, Vec2(6, 0))); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), DelayTime::create(0.25f)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(5, 0)), 2); }},
        {"RepeatForever", [] { return RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))); }},
        {"ease", [] { return EaseIn::create(MoveBy::create(0.5f, Vec2(10, 0)), 2); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(10, 0), 5, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* a = addNode();
        Node* b = addNode();
        b->setPosition(100, 0);
        ActionInterval* original = c.make();
        a->runAction(original);
        // The clone is taken when the original is already running. If the two shared an inner
        // action, starting the clone would point that action at the second node and the first
        // would stop moving.
        b->runAction(original->clone());
        frames(30);
        EXPECT_EQ(a->getPosition(), Vec2(10, 0));
        // The clone starts from its own node's position, 100, and not from where the original
        // began.
        EXPECT_EQ(b->getPosition(), Vec2(110, 0));
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(ActionsCompositeTest, NullInnerActionIsLoggedAndDoesNothing) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    const std::vector<Case> cases = {
        {"Repeat", [] { return Repeat::create(nullptr, 3); }},
        {"RepeatForever", [] { return RepeatForever::create(nullptr); }},
        {"ease", [] { return EaseIn::create(nullptr, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        // Created before the action is made, so that it catches what the factory logs.
        testing_support::LogCapture log;
        Node* n = addNode();
        n->runAction(c.make());
        // Checked before any frame is stepped: the one line must come from making or starting the
        // action.
        EXPECT_EQ(log.lines().size(), 1u);
        // This holds for RepeatForever too, which otherwise has no end: without an inner action it
        // must finish in the first frame.
        EXPECT_EQ(framesUntilIdle(n), 1);
    }
}

}  // namespace
