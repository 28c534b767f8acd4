/*
 * Checks the easing actions, which reshape the time handed to the action they wrap. A table pairs
 * a factory for each curve with sample points, and two tests walk it: one sets the time by hand at
 * each sample, the other checks both ends. Further tests cover an ease nested in another and the
 * cloning of eases with a parameter. The wrapped moves and scales are linear, so the node's
 * position or scale reveals the eased time.
 */
#include <cmath>
#include <functional>

#include "ActionTestSupport.h"
#include "engine/ActionEase.h"
#include "engine/ActionsInterval.h"

using namespace engine;
using action_test::ActionFixture;

namespace {

class ActionEaseTest : public ActionFixture {};

struct Curve {
    const char* name;
    // Wraps whatever action it is given, so the same table serves the moves in one test and the
    // scales in another.
    std::function<ActionEase*(ActionInterval*)> make;
    // The times lie between 0 and 1, but the eased value may leave that range where a curve
    // overshoots.
    std::vector<std::pair<float, float>> points;  // (t, eased t)
};

// Values from the closed forms (overshoot 1.70158, elastic period 0.3 unless given).
const std::vector<Curve>& curves() {
    // Built on the first call and shared afterwards. Related curves can be checked against each
    // other: bounce-in at 0.5 is 1 - 0.765625 = 0.234375, and bounce-in-out at 0.25 is half of
    // that, 0.1171875. For elastic-out at 0.5, doubling the period from 0.3 to 0.6 turns an
    // overshoot of 0.015625 into an equal shortfall.
    static const std::vector<Curve> all = {
        {"EaseIn rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, {{0.25f, 0.0625f}, {0.5f, 0.25f}}},
        {"EaseIn rate 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, {{0.5f, 0.125f}}},
        {"EaseOut rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); },
         {{0.25f, 0.5f}, {0.5f, 0.70710678f}}},
        {"EaseInOut rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); },
         {{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}}},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, {{0.5f, 0.29289322f}}},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, {{0.5f, 0.70710678f}}},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); },
         {{0.25f, 0.14644661f}, {0.5f, 0.5f}}},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); },
         {{0.5f, 0.03125f}, {0.9f, 0.5f}}},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
         {{0.1f, 0.5f}, {0.5f, 0.96875f}}},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
         {{0.25f, 0.015625f}, {0.5f, 0.5f}, {0.75f, 0.984375f}}},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, {{0.5f, -0.0876975f}}},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, {{0.5f, 1.0876975f}}},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); },
         {{0.25f, -0.09968184f}, {0.5f, 0.5f}, {0.75f, 1.09968184f}}},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); },
         {{0.2f, -0.001953125f}, {0.5f, -0.015625f}}},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, {{0.5f, 1.015625f}}},
        {"EaseElasticOut period 0.6", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); },
         {{0.5f, 0.984375f}}},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
         {{0.25f, -0.0078125f}, {0.75f, 1.0078125f}}},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); },
         {{0.5f, 0.234375f}, {0.8f, 0.6975f}}},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); },
         {{0.2f, 0.3025f}, {0.5f, 0.765625f}, {0.9f, 0.988125f}}},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
         {{0.25f, 0.1171875f}, {0.75f, 0.8828125f}}},
    };
    return all;
}

TEST_F(ActionEaseTest, CurvesPassThroughTheirSamplePoints) {
    for (const auto& c : curves()) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        // No node runs this action, so the RefPtr is what holds it through the manual updates.
        RefPtr<ActionEase> ease = c.make(MoveTo::create(1, Vec2(1000, 0)));
        // Must come before update, because it gives the action its node and starting position.
        ease->startWithTarget(n);
        for (const auto& [t, expected] : c.points) {
            SCOPED_TRACE(testing::Message() << "t = " << t);
            ease->update(t);
            // The move is 1000 long, so the division gives the eased time back; the tolerance
            // amounts to 0.01 of a position unit.
            EXPECT_NEAR(n->getPositionX() / 1000, expected, 1e-5);
        }
    }
}

TEST_F(ActionEaseTest, EveryCurveStartsAndEndsExactly) {
    for (const auto& c : curves()) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        n->setScale(3.5f);
        n->runAction(c.make(ScaleTo::create(0.7f, 1.1f)));
        // 0.7 s is 42 frames at 60 a second. Easing bends the path but must not change how long it
        // takes.
        EXPECT_EQ(framesUntilIdle(n), 42);
        // Compared exactly, because a closed form can miss its end: exponential-out at 1 gives 1 -
        // 1/1024, which would leave the scale near 1.1023.
        EXPECT_EQ(n->getScale(), 1.1f);

        RefPtr<ActionEase> ease = c.make(ScaleTo::create(0.7f, 1.1f));
        // The run above left the scale at 1.1. It has to be reset before startWithTarget, where
        // ScaleTo takes its starting scale.
        n->setScale(3.5f);
        ease->startWithTarget(n);
        ease->update(0);
        EXPECT_EQ(n->getScale(), 3.5f);
    }
}

// An overshooting ease feeds the rate curve time below 0, where a fractional power has no value.
TEST_F(ActionEaseTest, RateCurvesPassTimeOutsideTheUnitRangeThrough) {
    Node* n = addNode();
    // The outer curve's result is the inner curve's input. Nested the other way round, the rate
    // curve would only see 0.2 itself and the case would not arise.
    RefPtr<ActionEase> ease = EaseBackIn::create(EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 2.5f));
    ease->startWithTarget(n);
    ease->update(0.2f);  // back-in at 0.2 is −0.0464506
    // The rate curve hands the negative time on unchanged, and the move of 100 turns it into
    // -4.64506. Raising it to the power 2.5 would give NaN, which fails this comparison.
    EXPECT_NEAR(n->getPositionX(), -4.64506f, 1e-3);
}

TEST_F(ActionEaseTest, ClonesKeepTheirRateAndPeriod) {
    struct Case {
        const char* name;
        std::function<ActionEase*()> make;
    };
    // The periods differ from the default 0.3, so a clone that lost its period would show: at time
    // 0.3 elastic-out gives 1.125 with period 0.6 but 0.875 with 0.3.
    const std::vector<Case> cases = {
        {"EaseIn", [] { return EaseIn::create(MoveTo::create(1, Vec2(1000, 0)), 3); }},
        {"EaseOut", [] { return EaseOut::create(MoveTo::create(1, Vec2(1000, 0)), 3); }},
        {"EaseInOut", [] { return EaseInOut::create(MoveTo::create(1, Vec2(1000, 0)), 3); }},
        {"EaseElasticIn", [] { return EaseElasticIn::create(MoveTo::create(1, Vec2(1000, 0)), 0.6f); }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(MoveTo::create(1, Vec2(1000, 0)), 0.6f); }},
        {"EaseElasticInOut", [] { return EaseElasticInOut::create(MoveTo::create(1, Vec2(1000, 0)), 0.6f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* a = addNode();
        Node* b = addNode();
        RefPtr<ActionEase> original = c.make();
        // Cloned before either action starts; each then gets a node of its own, so neither can
        // move the other's.
        RefPtr<ActionInterval> copy = original->clone();
        original->startWithTarget(a);
        copy->startWithTarget(b);
        original->update(0.3f);
        copy->update(0.3f);
        // Exact equality is fair here, since both do the same arithmetic from the same start.
        EXPECT_EQ(b->getPositionX(), a->getPositionX());
    }
}

}  // namespace
