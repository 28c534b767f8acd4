/*
 * Follows scenes and nodes through their lives by having traced subclasses append each step to one
 * shared list of strings, which the tests compare with the expected order. Scene changes go
 * through the shared Director: replaceScene queues the change, and a following frame carries it
 * out. A typical test shows a first scene, empties the list, triggers one change and steps frames.
 * Emptying the list after show() matters, since the first scene's own enter would otherwise lead
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/TouchDispatcher.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// Lives outside the tests because destructors write to it too, and a scene still running when a
// test ends is released after the test's locals are gone.
std::vector<std::string> events;

// A scene that writes its life steps and its destruction into `events`.
class TracedScene : public Scene {
public:
    explicit TracedScene(std::string n) : name(std::move(n)) {}
    // Written on real destruction, not when one owner lets go, so it shows that nobody holds the
    // scene any more.
    ~TracedScene() override { events.push_back(name + ":release"); }
    // The caller gets no ownership: unless the Director or a parent retains the scene, it is freed
    // when the frame ends.
    static TracedScene* make(const std::string& n) { return makeAutoreleased<TracedScene>(n); }
    // The base runs first and enters the children, so a parent's line comes after those of its
    // children.
    void onEnter() override {
        Scene::onEnter();
        events.push_back(name + ":enter");
    }
    // Logs before the base call, the reverse of onEnter, so a parent's exit line comes before the
    // exits the base hands on to its children.
    void onExit() override {
        events.push_back(name + ":exit");
        Scene::onExit();
    }
    void cleanup() override {
        events.push_back(name + ":cleanup");
        Scene::cleanup();
    }
    std::string name;
};

class TracedNode : public Node {
public:
    explicit TracedNode(std::string n) : name(std::move(n)) {}
    void onEnter() override {
        Node::onEnter();
        events.push_back(name + ":enter");
        // Samples the first child in the middle of entering, because a check after addChild could
        // not tell which of the two entered first. It stays false for a node without children.
        if (!getChildren().empty()) childRunningAtEnter = getChildren()[0]->isRunning();
    }
    void onExit() override {
        events.push_back(name + ":exit");
        Node::onExit();
    }
    std::string name;
    bool childRunningAtEnter = false;
};

class SceneLife : public testing_support::EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        // Comes after the harness setup, so lines written while an earlier test was being torn
        // down do not count.
        events.clear();
    }
};

TEST_F(SceneLife, ReplaceIsDeferredAndOrdersExitCleanupReleaseEnter) {
    // The test holds a plain pointer that is good until the switching frame, which destroys A. It
    // is compared before that frame and not used after it.
    auto* a = TracedScene::make("A");
    show(a);
    events.clear();
    Director::shared().replaceScene(TracedScene::make("B"));
    EXPECT_TRUE(events.empty()) << "replace must not act inside the call";
    EXPECT_EQ(Director::shared().getRunningScene(), a);
    frames(1);
    // The old scene is entirely gone before the new one enters, so the two never run side by side
    // without a transition.
    EXPECT_EQ(events, (std::vector<std::string>{"A:exit", "A:cleanup", "A:release", "B:enter"}));
}

TEST_F(SceneLife, LastReplaceWinsAndTheDiscardedSceneNeverEnters) {
    show(TracedScene::make("A"));
    events.clear();
    Director::shared().replaceScene(TracedScene::make("B"));
    // B is still pending when C takes its place. Nothing else holds B, so it is released without
    // ever having entered.
    Director::shared().replaceScene(TracedScene::make("C"));
    frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "B:enter"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "B:release"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "C:enter"), 1);
    EXPECT_EQ(static_cast<TracedScene*>(Director::shared().getRunningScene())->name, "C");
}

TEST_F(SceneLife, CleanupStopsActionsAndTimersOfEveryDescendant) {
    auto* scene = TracedScene::make("A");
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    scene->addChild(child);
    int fired = 0;
    // The timer sits two levels below the scene, so it stops only if cleanup goes down through the
    // whole tree. Interval 0 means every frame.
    grandchild->schedule(CallbackKey("tick"), [&](float) { ++fired; }, 0);
    show(scene);
    frames(2);
    int before = fired;
    // One call comes from the frame in which show() switched scenes and two from frames(2).
    EXPECT_EQ(before, 3) << "the switching frame ticks too";
    Director::shared().replaceScene(TracedScene::make("B"));
    // The first of these frames makes the switch before it runs timers. Otherwise the old timer
    // would fire once more and reach 4.
    frames(5);
    EXPECT_EQ(fired, before);
}

TEST_F(SceneLife, ChildAddedToARunningNodeEntersAtOnceAndSeesItsChildrenEntered) {
    show(TracedScene::make("A"));
    auto* parent = makeAutoreleased<TracedNode>("parent");
    // The parent is not running yet, so adding the kid enters nothing. Both enter when the parent
    // joins the running scene below.
    parent->addChild(makeAutoreleased<TracedNode>("kid"));
    events.clear();
    Director::shared().getRunningScene()->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->childRunningAtEnter);
    EXPECT_EQ(events, (std::vector<std::string>{"kid:enter", "parent:enter"}));
}

TEST_F(SceneLife, RemovingARunningChildRunsItsExit) {
    show(TracedScene::make("A"));
    auto* n = makeAutoreleased<TracedNode>("n");
    Director::shared().getRunningScene()->addChild(n);
    events.clear();
    n->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"n:exit"}));
}

TEST_F(SceneLife, NodeNeverAddedIsFreedAtTheEndOfTheFrame) {
    show(TracedScene::make("A"));
    events.clear();
    // The result is dropped on purpose: with no parent and no retain, the node lives until the
    // frame ends.
    TracedScene::make("orphan");
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"orphan:release"}));
}

TEST_F(SceneLife, TransitionEntersNewAtStartAndExitsOldAtEndWithTouchOff) {
    auto* a = TracedScene::make("A");
    int oldTicks = 0;
    a->schedule(CallbackKey("t"), [&](float) { ++oldTicks; }, 0);
    show(a);
    events.clear();
    auto* b = TracedScene::make("B");
    // The Director receives the transition as the next scene, with B inside it. B enters at once,
    // while A must stay alive until the move is over.
    Director::shared().replaceScene(TransitionMoveInT::create(0.5f, b));
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"B:enter"}));
    EXPECT_TRUE(Director::shared().isInTransition());
    EXPECT_FALSE(TouchDispatcher::shared().isEnabled());
    // B starts above its final place and slides down to (0, 0), which is checked at the end.
    EXPECT_GT(b->getPositionY(), 0);
    int ticksAtStart = oldTicks;
    frames(10);
    EXPECT_GT(oldTicks, ticksAtStart) << "the old scene keeps updating during the transition";
    // A move of 0.5 s takes 30 frames at 1/60 s. With the 11 already run this makes 41, well past
    // its end.
    frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"B:enter", "A:exit", "A:cleanup", "A:release"}));
    EXPECT_EQ(Director::shared().getRunningScene(), b);
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(TouchDispatcher::shared().isEnabled());
}

TEST_F(SceneLife, PausedDirectorRunsNothingAndResumesWithOneFrameStep) {
    auto* a = TracedScene::make("A");
    std::vector<float> dts;
    a->schedule(CallbackKey("t"), [&](float dt) { dts.push_back(dt); }, 0);
    show(a);
    // Showing the scene has already ticked the timer, and those steps must not count as ticks
    // during the pause.
    dts.clear();
    Director::shared().pause();
    frames(30);
    EXPECT_TRUE(dts.empty());
    Director::shared().resume();
    frames(1);
    ASSERT_EQ(dts.size(), 1u);
    // The 30 paused frames are not made up for: the first step is 1/60 s, not 31/60 s.
    EXPECT_FLOAT_EQ(dts[0], 1.0f / 60);
}

TEST_F(SceneLife, PausedDirectorKeepsAPendingReplaceUntilResumed) {
    auto* a = TracedScene::make("A");
    show(a);
    Director::shared().pause();
    auto* b = TracedScene::make("B");
    Director::shared().replaceScene(b);
    // The pause holds back the scene switch as well as the timers, and the request is kept rather
    // than lost.
    frames(30);
    EXPECT_EQ(Director::shared().getRunningScene(), a);
    Director::shared().resume();
    frames(1);
    EXPECT_EQ(Director::shared().getRunningScene(), b);
}

TEST_F(SceneLife, StoppedAnimationTicksNothingButImmediateRedrawDraws) {
    NullRenderer counter;
    Director::shared().setRenderer(&counter);
    auto* a = TracedScene::make("A");
    // Gives the renderer something to draw, since the test tells drawing from not drawing by the
    // number of draw calls.
    a->addChild(LayerColor::create(Color4B(1, 2, 3, 255)));
    show(a);
    uint64_t frameCount = Director::shared().frameCount();
    uint64_t draws = counter.drawCalls();
    Director::shared().stopAnimation();
    frames(5);
    EXPECT_EQ(Director::shared().frameCount(), frameCount);
    EXPECT_EQ(counter.drawCalls(), draws);
    // Draws at once without counting as a frame, so the draw calls rise while frameCount stays
    // where it was.
    Director::shared().drawScene();
    EXPECT_GT(counter.drawCalls(), draws);
    EXPECT_EQ(Director::shared().frameCount(), frameCount);
    // The Director is shared, so the stop is undone here.
    Director::shared().startAnimation();
}

}  // namespace
