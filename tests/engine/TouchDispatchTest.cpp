/*
 * Checks which handlers get a touch, in what order, and when a layer hears touches and the back
 * key. Probe delegates append strings such as "a:began0" (name, event, finger) to one shared list,
 * which the tests compare as a whole, so an extra or misplaced call fails too. Touches enter
 * through the harness, where touchBegin must come before any move, end or cancel of the same
 * finger. The layer tests count calls in small Layer subclasses instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

// One list for all probes, so calls to different handlers keep their relative order. It outlives a
// single test and is therefore cleared in SetUp.
std::vector<std::string> seen;

// Claims touches when `claim` is set and records every call.
class Probe : public TouchDelegate {
public:
    Probe(std::string n, bool c) : name(std::move(n)), claim(c) {}
    bool touchBegan(Touch* t) override {
        seen.push_back(name + ":began" + std::to_string(t->getID()));
        // Runs before the claim is returned, so whatever the hook does to the dispatcher happens
        // while this touch is still being dispatched.
        if (onBegan) onBegan();
        return claim;
    }
    void touchMoved(Touch* t) override { seen.push_back(name + ":moved" + std::to_string(t->getID())); }
    void touchEnded(Touch* t) override { seen.push_back(name + ":ended" + std::to_string(t->getID())); }
    void touchCancelled(Touch* t) override { seen.push_back(name + ":cancelled" + std::to_string(t->getID())); }
    std::string name;
    bool claim;
    std::function<void()> onBegan;
};

class TouchDispatch : public testing_support::EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        seen.clear();
    }
    TouchDispatcher& d() { return TouchDispatcher::shared(); }
};

TEST_F(TouchDispatch, LowerPriorityFirstEqualPrioritiesInRegistrationOrder) {
    Probe a("a", false), b("b", false), c("c", false);
    d().addTargetedDelegate(&b, 1, false);
    d().addTargetedDelegate(&c, 1, false);
    // Registered last but placed first by its priority of -5; b and c share priority 1 and keep
    // the order they were added in. All three refuse the touch, so each one gets asked.
    d().addTargetedDelegate(&a, -5, false);
    touchBegin(0, Vec2(1, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"a:began0", "b:began0", "c:began0"}));
    touchEnd(0);
}

TEST_F(TouchDispatch, SwallowingClaimantHidesTheTouchFromLaterHandlers) {
    Probe first("first", true), later("later", true);
    d().addTargetedDelegate(&first, 0, true);
    d().addTargetedDelegate(&later, 1, true);
    touchBegin(0, Vec2(1, 1));
    touchMove(0, Vec2(2, 2));
    touchEnd(0);
    // The second probe would claim as well, but it is not even offered the began call once a
    // swallowing handler ahead of it has claimed.
    EXPECT_EQ(seen, (std::vector<std::string>{"first:began0", "first:moved0", "first:ended0"}));
}

TEST_F(TouchDispatch, NonSwallowingClaimantsShareTheTouchAndOnlyClaimantsGetTheRest) {
    Probe sharer("sharer", true), refuser("refuser", false), other("other", true);
    d().addTargetedDelegate(&sharer, 0, false);
    d().addTargetedDelegate(&refuser, 1, false);
    d().addTargetedDelegate(&other, 2, false);
    touchBegin(3, Vec2(1, 1));
    // Only the two probes that returned true hear of the cancel; the refuser's single entry is its
    // began call.
    touchCancel(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"sharer:began3", "refuser:began3", "other:began3", "sharer:cancelled3",
                                              "other:cancelled3"}));
}

TEST_F(TouchDispatch, EachFingerIsDispatchedOnItsOwn) {
    Probe p("p", true);
    d().addTargetedDelegate(&p, 0, true);
    touchBegin(0, Vec2(1, 1));
    touchBegin(1, Vec2(5, 5));
    // The finger that came second leaves first, so the later move and end of finger 0 show that
    // its claim was not dropped along with finger 1.
    touchEnd(1);
    touchMove(0, Vec2(2, 2));
    touchEnd(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"p:began0", "p:began1", "p:ended1", "p:moved0", "p:ended0"}));
}

TEST_F(TouchDispatch, HandlersAddedOrRemovedDuringDispatchTakeEffectAfterIt) {
    Probe adder("adder", false), added("added", false), victim("victim", false);
    // Priority -10 would put the added probe ahead of the running one, and the victim at 1 is
    // still to come in this dispatch, so either change would show in the list if it took effect at
    // once.
    adder.onBegan = [&] {
        d().addTargetedDelegate(&added, -10, false);
        d().removeDelegate(&victim);
    };
    d().addTargetedDelegate(&adder, 0, false);
    d().addTargetedDelegate(&victim, 1, false);
    touchBegin(0, Vec2(1, 1));
    touchEnd(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"adder:began0"})) << "the added one waits; the removed one is not called";
    seen.clear();
    // The hook runs again on this touch and repeats both calls. The list still shows one call to
    // the added probe, so neither the repeated add nor the removal of an absent handler alters
    // this dispatch.
    touchBegin(0, Vec2(1, 1));
    touchEnd(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"added:began0", "adder:began0"}));
}

TEST_F(TouchDispatch, RemovingAnAbsentHandlerDoesNothing) {
    Probe p("p", false);
    d().removeDelegate(&p);
    EXPECT_EQ(d().handlerCount(), 0u);
}

TEST_F(TouchDispatch, ADestroyedHandlerIsNeverCalled) {
    {
        // Leaves scope while still registered; its destruction has to take it out of the
        // dispatcher, or the touch below would reach a dead object.
        Probe gone("gone", true);
        d().addTargetedDelegate(&gone, 0, true);
    }
    touchBegin(0, Vec2(1, 1));
    touchEnd(0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TouchDispatch, LayerTakesTouchesAndTheBackKeyOnlyWhileRunning) {
    struct Screen : Layer {
        int began = 0, back = 0;
        // The comma operator counts the call and then returns true, which claims the touch.
        bool touchBegan(Touch*) override { return ++began, true; }
        void keyBackClicked() override { ++back; }
    };
    // The extra reference keeps the layer alive after removeFromParent(), so its counters can
    // still be read at the end.
    RefPtr<Screen> layer(makeAutoreleased<Screen>());
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    tap(Vec2(5, 5));
    pressBack();
    // The counters only go up, so a sum of zero means that neither was called.
    EXPECT_EQ(layer->began + layer->back, 0);
    Scene* scene = Scene::create();
    scene->addChild(layer.get());
    show(scene);
    tap(Vec2(5, 5));
    pressBack();
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->back, 1);
    layer->removeFromParent();
    tap(Vec2(5, 5));
    pressBack();
    EXPECT_EQ(layer->began, 1);
    EXPECT_EQ(layer->back, 1);
}

TEST_F(TouchDispatch, TouchAndBackKeyAreOffDuringATransition) {
    struct Screen : Layer {
        int began = 0, back = 0;
        bool touchBegan(Touch*) override { return ++began, true; }
        void keyBackClicked() override { ++back; }
    };
    auto* first = makeAutoreleased<Screen>();
    first->setTouchEnabled(true);
    first->setKeypadEnabled(true);
    Scene* a = Scene::create();
    a->addChild(first);
    show(a);
    Scene* b = Scene::create();
    Director::shared().replaceScene(TransitionMoveInT::create(0.5f, b));
    // Two frames are about 0.03 s of the 0.5 s transition, so it is still under way when the tap
    // and the back key arrive.
    frames(2);
    tap(Vec2(5, 5));
    pressBack();
    EXPECT_EQ(first->began + first->back, 0);
}

}  // namespace
