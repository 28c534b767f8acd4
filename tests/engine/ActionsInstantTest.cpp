/*
 * Runs the actions that take no time and checks that one frame is enough for their effect and
 * their end. Tests put a node on the stage, hand it actions through runAction and step frames,
 * then read the node's state. The later tests turn to ownership: whether the test holds a RefPtr
 * to the node decides if it survives being removed from its parent.
 */
#include <functional>

#include "ActionTestSupport.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

using namespace engine;
using action_test::ActionFixture;
using action_test::TrackedNode;

namespace {

class ActionsInstantTest : public ActionFixture {};

TEST_F(ActionsInstantTest, ActsOnTheFirstStepAndIsDone) {
    // Each prepare puts the node in a state that differs from the expected one, so a check cannot
    // pass when the action did nothing.
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    };
    const std::vector<Case> cases = {
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Hide", [](Node* n) { n->setVisible(true); }, [] { return Hide::create(); },
         [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"ToggleVisibility of a shown node", [](Node* n) { n->setVisible(true); },
         [] { return ToggleVisibility::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"ToggleVisibility of a hidden node", [](Node* n) { n->setVisible(false); },
         [] { return ToggleVisibility::create(); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Place", [](Node* n) { n->setPosition(1, 1); }, [] { return Place::create(Vec2(3.3f, -4.4f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(3.3f, -4.4f)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Node* n = addNode();
        c.prepare(n);
        n->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(n), 1);
        c.check(n);
    }
}

TEST_F(ActionsInstantTest, CallbacksRunOnceWithTheirNode) {
    Node* n = addNode();
    int calls = 0;
    Node* seen = nullptr;
    n->runAction(CallFunc::create([&] { ++calls; }));
    n->runAction(CallFuncN::create([&](Node* node) { seen = node; }));
    // One frame would do; the other four would raise calls above 1 if the callback ran again.
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, n);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionsInstantTest, RemoveSelfTakesTheNodeOutWithCleanup) {
    bool freed = false;
    // This reference keeps the node alive after its removal, so its state can still be read until
    // the reset below.
    RefPtr<Node> n = addNode(TrackedNode::create(&freed));
    n->schedule(CallbackKey("tick"), [](float) {});
    // Five seconds are far from over after six frames, so only the cleanup can have ended this
    // move.
    n->runAction(MoveBy::create(5, Vec2(100, 0)));
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
    // The delay of 0.1 s takes 6 steps of 1/60 s, and the removal happens within that same sixth
    // step.
    frames(6);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(root_->getChildrenCount(), 0u);
    EXPECT_FALSE(n->isRunning());
    EXPECT_EQ(n->numberOfRunningActions(), 0u);  // the other action stopped too
    EXPECT_FALSE(n->isScheduled(CallbackKey("tick")));
    n.reset();
    EXPECT_TRUE(freed);  // nothing else kept it
}

TEST_F(ActionsInstantTest, RemoveSelfWithoutCleanupKeepsTheOtherActions) {
    RefPtr<Node> n = addNode();
    n->runAction(MoveBy::create(5, Vec2(100, 0)));
    n->runAction(RemoveSelf::create(false));
    frame();
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    // Read after the removal, so the comparison does not depend on how far the move got in the
    // first frame.
    float x = n->getPositionX();
    frames(10);
    EXPECT_EQ(n->getPositionX(), x);  // paused off the stage
}

// A bare callback may free its own node; the frame goes on without touching it.
TEST_F(ActionsInstantTest, CallbackThatRemovesItsNodeFreesItSafely) {
    bool freed = false;
    // No reference is held here, so the removal frees the node and n must not be used after the
    // frame.
    Node* n = addNode(TrackedNode::create(&freed));
    Node* other = addNode();
    other->runAction(MoveBy::create(1, Vec2(60, 0)));
    n->runAction(CallFuncN::create([](Node* self) { self->removeFromParent(); }));
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frame();
    EXPECT_TRUE(freed);
    // 60 units in 60 steps make 1 unit a frame: the other node still got its step.
    EXPECT_NEAR(other->getPositionX(), 1, 1e-4);
    EXPECT_EQ(root_->getChildrenCount(), 1u);
}

}  // namespace
