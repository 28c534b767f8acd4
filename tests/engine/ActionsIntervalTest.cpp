/*
 * Checks the actions that last some time: where they end, on which step, and which values they set
 * on the way. Some tests go through runAction and step whole frames of 1/60 s, so a duration turns
 * into a count of steps. Others drive an action by hand, with startWithTarget once and then update
 * with a chosen t, to look at single points of a curve. The order matters in both: the node's
 * start values must be set before the action starts, because the path is worked out from them. End
 * values are mostly compared exactly, values on the way with a small tolerance.
 */
#include <cmath>
#include <functional>

#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"
#include "ActionTestSupport.h"

using namespace engine;
using action_test::ActionFixture;

namespace {

class ActionsIntervalTest : public ActionFixture {};

// One row of the end value table: prepare sets the start value, make builds a fresh action, and
// check compares the node with the exact end.
struct EndCase {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node*)> check;
};

// Start and end values are picked so that start + (end − start) · 1 is not the end in float.
TEST_F(ActionsIntervalTest, LandsOnExactlyTheEndValue) {
    // The To actions must end on the very number they were given, the By actions on start plus or
    // times the change, worked out in float. Two rows have a twist: RotateTo from 350 to 10 ends
    // at 10 and not at 370, and TintBy takes blue from 250 by 10 to 260, which is held at 255.
    const std::vector<EndCase> cases = {
        {"ScaleTo", [](Node* n) { n->setScale(3.5f); }, [] { return ScaleTo::create(0.7f, 1.1f); },
         [](Node* n) {
             EXPECT_EQ(n->getScale(), 1.1f);
             EXPECT_EQ(n->getScaleY(), 1.1f);
         }},
        {"ScaleTo per axis",
         [](Node* n) {
             // The axes start apart, so a mix-up between x and y would show in the end values.
             n->setScaleX(3.5f);
             n->setScaleY(1.3f);
         },
         [] { return ScaleTo::create(0.7f, 1.1f, 0.2f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.1f);
             EXPECT_EQ(n->getScaleY(), 0.2f);
         }},
        {"ScaleBy", [](Node* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(0.7f, 1.1f); },
         [](Node* n) {
             // The expected value is the same float product, start times factor, so an exact
             // comparison is fair.
             EXPECT_EQ(n->getScaleX(), 1.5f * 1.1f);
             EXPECT_EQ(n->getScaleY(), 1.5f * 1.1f);
         }},
        {"ScaleBy per axis",
         [](Node* n) {
             // Different starts and different factors show that each axis is scaled from its own
             // start value.
             n->setScaleX(1.5f);
             n->setScaleY(2.9f);
         },
         [] { return ScaleBy::create(0.7f, 0.3f, 1.7f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 1.5f * 0.3f);
             EXPECT_EQ(n->getScaleY(), 2.9f * 1.7f);
         }},
        {"MoveBy", [](Node* n) { n->setPosition(1, 2); }, [] { return MoveBy::create(0.7f, Vec2(10, 20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(11, 22)); }},
        {"MoveTo", [](Node* n) { n->setPosition(12.7f, 2.9f); }, [] { return MoveTo::create(0.7f, Vec2(1.1f, 0.2f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1.1f, 0.2f)); }},
        {"RotateBy", [](Node* n) { n->setRotation(12.7f); }, [] { return RotateBy::create(0.7f, 33.3f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 12.7f + 33.3f); }},
        {"RotateTo", [](Node* n) { n->setRotation(12.7f); }, [] { return RotateTo::create(0.7f, 1.7f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 1.7f); }},
        {"RotateTo across 360", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(0.7f, 10); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f); }},
        {"FadeTo", [](Node* n) { n->setOpacity(200); }, [] { return FadeTo::create(0.7f, 77); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"FadeIn", [](Node* n) { n->setOpacity(3); }, [] { return FadeIn::create(0.7f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [](Node* n) { n->setOpacity(250); }, [] { return FadeOut::create(0.7f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"TintTo", [](Node* n) { n->setColor(Color3B(255, 255, 255)); },
         [] { return TintTo::create(0.7f, 10, 200, 30); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 200, 30)); }},
        {"TintBy clamps the end", [](Node* n) { n->setColor(Color3B(120, 180, 250)); },
         [] { return TintBy::create(0.7f, -100, 50, 10); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(20, 230, 255)); }},
        {"JumpBy", [](Node* n) { n->setPosition(1.3f, 2.7f); },
         [] { return JumpBy::create(0.7f, Vec2(30, -12), 40, 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1.3f + 30, 2.7f - 12)); }},
        {"JumpTo", [](Node* n) { n->setPosition(12.7f, 2.9f); },
         [] { return JumpTo::create(0.7f, Vec2(1.1f, 0.2f), 40, 2); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1.1f, 0.2f)); }},
        {"BezierBy", [](Node* n) { n->setPosition(12.7f, 2.9f); },
         [] { return BezierBy::create(0.7f, BezierConfig{Vec2(-11.6f, -2.7f), Vec2(5, 50), Vec2(-20, 30)}); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(12.7f + -11.6f, 2.9f + -2.7f)); }},
        {"BezierTo", [](Node* n) { n->setPosition(12.7f, 2.9f); },
         [] { return BezierTo::create(0.7f, BezierConfig{Vec2(1.1f, 0.2f), Vec2(40, 40), Vec2(0, 80)}); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(1.1f, 0.2f)); }},
        {"Blink on a shown node", [](Node* n) { n->setVisible(true); }, [] { return Blink::create(0.7f, 3); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Blink on a hidden node", [](Node* n) { n->setVisible(false); }, [] { return Blink::create(0.7f, 3); },
         [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        c.prepare(n);
        n->runAction(c.make());
        // The duration is the same in each row, so one step count fits them: 0.7 · 60 = 42.
        EXPECT_EQ(framesUntilIdle(n), 42);  // 0.7 s
        c.check(n);
    }
}

TEST_F(ActionsIntervalTest, EndsOnTheStepWhereItsTimeIsReached) {
    struct Case {
        float duration;
        int steps;
    };
    // Steps are the duration times 60, with one as the least: a duration of 0 still needs a frame
    // to run and to end.
    const std::vector<Case> cases = {{1, 60}, {0.5f, 30}, {0.25f, 15}, {2, 120}, {0.1f, 6}, {1.0f / 60, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration);
        Node* n = addNode();
        n->runAction(MoveBy::create(c.duration, Vec2(60, 0)));
        // Stops one step short of the end. For a duration of 1/60 s or 0 that is no frame at all,
        // and the action is merely waiting.
        frames(c.steps - 1);
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
        // Guards against ending a step early; the checks after the next frame guard against ending
        // a step late.
        EXPECT_NE(n->getPositionX(), 60.0f);
        frame();
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        EXPECT_EQ(n->getPositionX(), 60.0f);
    }
}

// Start values come from when the action starts; each frame then sets an absolute value.
TEST_F(ActionsIntervalTest, RunningActionOverridesValuesSetFromOutside) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    // The three actions share one straight path from (0, 0) to (60, 0). A jump of height 0 adds
    // nothing to y, so the same numbers serve for it too.
    const std::vector<Case> cases = {
        {"MoveTo", [] { return MoveTo::create(1, Vec2(60, 0)); }},
        {"MoveBy", [] { return MoveBy::create(1, Vec2(60, 0)); }},
        {"JumpBy without hops", [] { return JumpBy::create(1, Vec2(60, 0), 0, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->runAction(c.make());
        n->setPosition(500, 500);  // after the start: the path stays the one from (0, 0)
        frame();
        // 60 units over 60 steps give 1 after the first step. Had the path begun at the position
        // set from outside, x would be near 500.
        EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
        EXPECT_EQ(n->getPositionY(), 0);
        frames(29);
        n->setPosition(-300, 40);  // a finger dragging the node
        frame();
        // This is step 1 + 29 + 1 = 31, so x is 31 again, and the dragged position has left no
        // trace in either axis.
        EXPECT_NEAR(n->getPositionX(), 31, 1e-3);
        EXPECT_EQ(n->getPositionY(), 0);
        // These bring the total to 61, one more than the 60 needed, so the end value must also
        // stay put once the action is over.
        frames(30);
        EXPECT_EQ(n->getPosition(), Vec2(60, 0));
    }

    Node* n = addNode();
    n->runAction(ScaleTo::create(1, 2));
    frames(30);
    n->setScale(9);
    frame();
    // From 1 to 2 in 60 steps, step 31 gives 1 + 31/60, about 1.517. The 9 set before it is
    // overwritten.
    EXPECT_NEAR(n->getScale(), 1 + 31.0f / 60, 1e-4);
}

TEST_F(ActionsIntervalTest, JumpFollowsItsHopCurve) {
    // Example for t = 1/12: f = 0.25, so the hop adds 50 · 4 · 0.25 · 0.75 = 37.5. With the
    // straight part 5 + 30/12 = 7.5 that makes y = 45, and x = 10 + 120/12 = 20. At t = 1/3 the
    // hop is back on the ground and only the straight part, (50, 15), is left.
    struct Point {
        float t;
        Vec2 expected;
    };
    // Height 50, 3 hops, by (120, 30) from (10, 5): y adds 50 · 4 · f · (1 − f), f = frac(3t).
    const std::vector<Point> points = {
        {0, {10, 5}},           {1.0f / 12, {20, 45}}, {1.0f / 6, {30, 60}}, {1.0f / 3, {50, 15}},
        {0.5f, {70, 70}},       {0.9f, {118, 74}},
    };
    struct Maker {
        const char* name;
        std::function<ActionInterval*()> make;
    };
    // The jump to (130, 35) is the start (10, 5) plus (120, 30), so both makers must follow the
    // same points.
    const std::vector<Maker> makers = {
        {"JumpBy", [] { return JumpBy::create(1, Vec2(120, 30), 50, 3); }},
        {"JumpTo", [] { return JumpTo::create(1, Vec2(130, 35), 50, 3); }},
    };
    for (const auto& m : makers) {
        SCOPED_TRACE(m.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->setPosition(10, 5);
        // The action is not given to a node's runAction here, so the test holds the reference that
        // keeps it alive between updates.
        RefPtr<ActionInterval> a = m.make();
        a->startWithTarget(n);
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "t = " << p.t);
            a->update(p.t);
            EXPECT_NEAR(n->getPositionX(), p.expected.x, 1e-3);
            EXPECT_NEAR(n->getPositionY(), p.expected.y, 1e-3);
        }
        // The tolerance ends here: at t = 1 the position must be exact, as it is when the action
        // runs by frames.
        a->update(1);
        EXPECT_EQ(n->getPosition(), Vec2(130, 35));
    }
}

TEST_F(ActionsIntervalTest, BezierFollowsItsCubicCurve) {
    struct Point {
        float t;
        Vec2 expected;
    };
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        std::vector<Point> points;
    };
    // The order is end point, first control point, second control point. At t = 0.25 the weights
    // are 0.421875 for the first control, 0.140625 for the second and 0.015625 for the end.
    // BezierBy therefore has x = 10 + 14.0625 + 1.5625 = 25.625. BezierTo reads the points as
    // absolute, so the start counts with weight 0.421875 and x = 4.21875 + 14.0625 + 1.5625 =
    // 19.84375.
    const BezierConfig config{Vec2(100, 0), Vec2(0, 100), Vec2(100, 100)};
    const std::vector<Case> cases = {
        {"BezierBy offsets from the start", [&] { return BezierBy::create(1, config); },
         {{0.25f, {25.625f, 66.25f}}, {0.5f, {60, 85}}, {1, {110, 10}}}},
        {"BezierTo absolute points", [&] { return BezierTo::create(1, config); },
         {{0.25f, {19.84375f, 60.46875f}}, {0.5f, {51.25f, 76.25f}}, {1, {100, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->setPosition(10, 10);
        RefPtr<ActionInterval> a = c.make();
        // Takes (10, 10) as the start of the curve, so it has to follow setPosition.
        a->startWithTarget(n);
        for (const auto& p : c.points) {
            SCOPED_TRACE(testing::Message() << "t = " << p.t);
            a->update(p.t);
            EXPECT_NEAR(n->getPositionX(), p.expected.x, 1e-3);
            EXPECT_NEAR(n->getPositionY(), p.expected.y, 1e-3);
        }
    }
}

TEST_F(ActionsIntervalTest, RotateToTurnsTheShortWay) {
    // Angles outside one turn count by their direction. 750 is the same direction as 30, so the
    // way to 60 is +30 and halfway is 45. From -90, which is 270, the short way to 180 is -90, and
    // halfway is -135, the same as 225.
    struct Case {
        float from, to, halfway;  // halfway as an angle in [0, 360)
    };
    const std::vector<Case> cases = {
        {350, 10, 0}, {10, 350, 0}, {0, 90, 45}, {0, 270, 315}, {750, 60, 45}, {-90, 180, 225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Node* n = addNode();
        n->setRotation(c.from);
        RefPtr<RotateTo> a = RotateTo::create(1, c.to);
        a->startWithTarget(n);
        a->update(0.5f);
        // std::fmod keeps the sign of its first argument, so a whole turn is added and the
        // remainder taken again: -45 becomes 315.
        float angle = std::fmod(std::fmod(n->getRotation(), 360.0f) + 360.0f, 360.0f);
        // Rounding can leave a hair under 360 where 0 is expected; the two are the same direction,
        // so the value is moved next to 0.
        if (angle > 359.999f) angle -= 360;
        EXPECT_NEAR(angle, c.halfway, 1e-3);
        a->update(1);
        // The end is the number asked for, not merely the same direction: 750 to 60 gives 60,
        // although turning +30 leads to 780.
        EXPECT_EQ(n->getRotation(), c.to);
    }
}

// Eases pass t outside [0, 1]; colour and opacity channels clamp instead of wrapping round.
TEST_F(ActionsIntervalTest, OpacityAndColourClampWhenTimeOvershoots) {
    // Halfway, 127.5 rounds up to 128. At 1.3, red would be 260 and blue 331.5, both held at 255,
    // while green is still in range at 130. At -0.3 the values would be negative and stay at 0.
    struct Case {
        const char* name;
        float t;
        uint8_t opacity;
        Color3B color;
    };
    const std::vector<Case> cases = {
        {"halfway", 0.5f, 128, {100, 50, 128}},
        {"past the end", 1.3f, 255, {255, 130, 255}},
        {"before the start", -0.3f, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->setOpacity(0);
        n->setColor(Color3B(0, 0, 0));
        RefPtr<FadeTo> fade = FadeTo::create(1, 255);
        RefPtr<TintTo> tint = TintTo::create(1, 200, 100, 255);
        // Both actions work on the same node without disturbing each other, one on opacity and the
        // other on colour.
        fade->startWithTarget(n);
        tint->startWithTarget(n);
        fade->update(c.t);
        tint->update(c.t);
        EXPECT_EQ(n->getOpacity(), c.opacity);
        EXPECT_EQ(n->getColor(), c.color);
    }
}

TEST_F(ActionsIntervalTest, BlinkAlternatesAndGivesBackVisibility) {
    struct Point {
        float t;
        bool visible;
    };
    // Two blinks: each half second hidden for its first half, shown for its second.
    const std::vector<Point> points = {{0.1f, false}, {0.3f, true}, {0.6f, false}, {0.8f, true}};
    // The pattern on the way is the same for both starts; the node's own visibility matters only
    // at the end or on a stop.
    for (bool startVisible : {true, false}) {
        SCOPED_TRACE(startVisible ? "shown at start" : "hidden at start");
        Node* n = addNode();
        n->setVisible(startVisible);
        RefPtr<Blink> blink = Blink::create(1, 2);
        blink->startWithTarget(n);
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "t = " << p.t);
            blink->update(p.t);
            EXPECT_EQ(n->isVisible(), p.visible);
        }
        // Hides the node first, so that a node shown at the start must be made visible again by
        // the update that follows.
        blink->update(0.1f);
        blink->update(1);  // the end sets the node's own visibility, before any stop
        EXPECT_EQ(n->isVisible(), startVisible);
        // Goes back into a hidden phase, because stopping part-way must also restore the
        // visibility found at the start.
        blink->update(0.1f);
        blink->stop();  // stopped while hidden
        EXPECT_EQ(n->isVisible(), startVisible);
    }
}

TEST_F(ActionsIntervalTest, DelayTimeChangesNothing) {
    Node* n = addNode();
    n->setPosition(3, 4);
    n->setScale(2);
    n->runAction(DelayTime::create(0.5f));
    // The delay still takes its full time: 0.5 · 60 = 30 steps.
    EXPECT_EQ(framesUntilIdle(n), 30);
    EXPECT_EQ(n->getPosition(), Vec2(3, 4));
    EXPECT_EQ(n->getScale(), 2.0f);
}

// Time does not pass for actions of a node that is not running.
TEST_F(ActionsIntervalTest, ActionsWaitUntilTheirNodeEnters) {
    // The node has no parent to keep it, now and again after the removal below, so the test holds
    // a reference.
    RefPtr<Node> n = Node::create();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(100);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    EXPECT_EQ(n->numberOfRunningActions(), 1u);

    root_->addChild(n.get());
    frames(20);
    // 20 of 60 steps have counted; the 100 frames before the node entered have not.
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);

    n->removeFromParentAndCleanup(false);  // leaves: paused again, not stopped
    frames(100);
    EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);

    root_->addChild(n.get());
    // The move goes on where it paused: 60 - 20 = 40 steps are left, and the path is still the one
    // from (0, 0).
    EXPECT_EQ(framesUntilIdle(n.get()), 40);
    EXPECT_EQ(n->getPosition(), Vec2(60, 0));
}

}  // namespace
