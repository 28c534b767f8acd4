/*
 * Tests the timers that nodes schedule, stepping the engine in frames of 1/60 s and counting how
 * often callbacks ran. The fixture puts a scene on show first, because a timer counts time only
 * while its node is running, so most tests add their node to that scene before stepping. Delays
 * are therefore checked as exact frame numbers: nothing on the frame before, one call on the frame
 * itself. Later tests change the schedule from inside a callback and check what the current tick
 * and the next one still fire.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

class Timers : public testing_support::EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        scene = Scene::create();
        show(scene);
    }
    Scene* scene = nullptr;
};

// A node with member callbacks, keyed by the member pointer as game code schedules them.
class Clock : public Node {
public:
    void tick(float) { ++ticks; }
    void once(float) {
        ++onceCalls;
        // Runs during the last call of the old timer under the same key, so the new timer must
        // survive the removal of the finished one.
        if (rescheduleSelf) scheduleOnce(&Clock::once, 0.5f);
    }
    void selfStop(float) {
        ++ticks;
        // Removes the timer whose callback is still running, so the scheduler has to cope with
        // losing it in mid-call.
        unschedule(&Clock::selfStop);
    }
    int ticks = 0, onceCalls = 0;
    bool rescheduleSelf = false;
};

TEST_F(Timers, IntervalCountsInWholeFrames) {
    struct Case {
        float interval;
        int framesRun;
        int expected;
    };
    // At 1/60 s a frame, 0.2 s is 12 frames: 11 give no call, 12 give one and 36 give three.
    // Although 1/60 has no exact float value, the sum must not slip to a 13th frame.
    for (Case c : {Case{0, 10, 10}, Case{0.2f, 12, 1}, Case{0.2f, 11, 0}, Case{0.2f, 36, 3}, Case{1.0f, 60, 1}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << " frames " << c.framesRun);
        // A fresh node for each case starts with no ticks and no time already counted.
        auto* clock = makeAutoreleased<Clock>();
        scene->addChild(clock);
        clock->schedule(&Clock::tick, c.interval);
        frames(c.framesRun);
        EXPECT_EQ(clock->ticks, c.expected);
        clock->removeFromParent();
    }
}

TEST_F(Timers, ReschedulingAPendingCallbackKeepsElapsedAndOnlyChangesInterval) {
    auto* clock = makeAutoreleased<Clock>();
    scene->addChild(clock);
    clock->schedule(&Clock::tick, 1.0f, 2);  // fires twice, then stops
    frames(30);
    clock->schedule(&Clock::tick, 0.75f, kRepeatForever);  // repeat stays "twice"
    frames(15);
    EXPECT_EQ(clock->ticks, 1) << "0.5 s already counted, 0.25 s more reaches 0.75 s";
    frames(45);
    EXPECT_EQ(clock->ticks, 2);
    // Had the second schedule call changed the repeat count too, these 200 frames would bring four
    // more calls at 45 frames each.
    frames(200);
    EXPECT_EQ(clock->ticks, 2);
}

TEST_F(Timers, OnceFiresOnceAfterItsDelay) {
    auto* clock = makeAutoreleased<Clock>();
    scene->addChild(clock);
    clock->scheduleOnce(&Clock::once, 0.5f);
    // 0.5 s is 30 frames, so after 29 the callback is still one frame away.
    frames(29);
    EXPECT_EQ(clock->onceCalls, 0);
    frames(1);
    EXPECT_EQ(clock->onceCalls, 1);
    frames(120);
    EXPECT_EQ(clock->onceCalls, 1);
}

TEST_F(Timers, CallbackCanScheduleItselfAnewFromInsideItsLastCall) {
    auto* clock = makeAutoreleased<Clock>();
    clock->rescheduleSelf = true;
    scene->addChild(clock);
    clock->scheduleOnce(&Clock::once, 0.5f);
    // Calls fall on frames 30, 60 and 90, since each new delay starts counting at the call that
    // scheduled it.
    frames(30 * 3);
    EXPECT_EQ(clock->onceCalls, 3);
}

TEST_F(Timers, CallbackCanUnscheduleItself) {
    auto* clock = makeAutoreleased<Clock>();
    scene->addChild(clock);
    clock->schedule(&Clock::selfStop, 0);
    frames(10);
    EXPECT_EQ(clock->ticks, 1);
    EXPECT_FALSE(clock->isScheduled(&Clock::selfStop));
}

TEST_F(Timers, UnschedulingWhatIsNotScheduledDoesNothing) {
    auto* clock = makeAutoreleased<Clock>();
    scene->addChild(clock);
    clock->unschedule(&Clock::tick);
    clock->schedule(&Clock::tick, 0);
    // The node does have a timer, but under another member pointer. Removing by the wrong key must
    // leave tick alone.
    clock->unschedule(&Clock::once);
    frames(3);
    EXPECT_EQ(clock->ticks, 3);
}

TEST_F(Timers, TimersOnANodeNotRunningWaitUntilItEnters) {
    auto* clock = makeAutoreleased<Clock>();
    // The node has no parent yet, so without this it would be freed at the end of the first frame.
    // The release at the end balances it.
    clock->retain();
    clock->scheduleOnce(&Clock::once, 0.5f);
    // A full second passes, twice the delay, and none of it counts because the node has not
    // entered.
    frames(60);
    EXPECT_EQ(clock->onceCalls, 0);
    scene->addChild(clock);
    frames(29);
    EXPECT_EQ(clock->onceCalls, 0) << "counting starts at entry";
    frames(1);
    EXPECT_EQ(clock->onceCalls, 1);
    clock->release();
}

TEST_F(Timers, ATimerCanTargetAnotherNode) {
    auto* overlay = makeAutoreleased<Clock>();
    scene->addChild(overlay);
    auto* game = Node::create();
    scene->addChild(game);
    // The timer belongs to the node it is scheduled on, so removing the game node leaves it
    // running. 0.1 s is 6 frames.
    overlay->scheduleOnce(&Clock::once, 0.1f);  // scheduled by the game on its overlay
    game->removeFromParent();
    frames(6);
    EXPECT_EQ(overlay->onceCalls, 1);
}

TEST_F(Timers, TimerRemovingItsOwnNodeIsSafe) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule(CallbackKey("die"), [&, n](float) {
        ++calls;
        // Takes away the node and its timer while that timer is being called. The two further
        // frames must not call it again.
        n->removeFromParent();
    }, 0);
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Timers, FrameOrderIsActionsUpdatesTimers) {
    std::vector<std::string> order;
    struct Updater : Node {
        std::vector<std::string>* out = nullptr;
        void update(float) override { out->push_back("update"); }
    };
    auto* u = makeAutoreleased<Updater>();
    // Must be set before the first frame, since update() writes through this pointer without a
    // check.
    u->out = &order;
    scene->addChild(u);
    // Set up in the order update, timer, action, while the expected log begins with the action.
    // The order in a frame therefore comes from the engine, not from who registered first.
    u->scheduleUpdate();
    u->schedule(CallbackKey("timer"), [&](float) { order.push_back("timer"); }, 0);
    // The delay lasts exactly one frame, so the sequence completes and logs once in each frame.
    u->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(1.0f / 60), CallFunc::create([&] { order.push_back("action"); })})));
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update", "timer", "action", "update", "timer"}));
}

// A tick fires the timers that were there when it began: what a callback schedules waits for the
// next tick, what it unschedules does not fire, and a reset ends the tick with the caller intact.
TEST_F(Timers, ATickFiresWhatWasThereWhenItBegan) {
    struct Case {
        const char* name;
        // Run once from inside the "first" callback, between its "first" and "back" log entries.
        std::function<void(Node*, std::vector<std::string>*)> firstCall;
        std::vector<std::string> firstTick, secondTick;
    };
    auto note = [](std::vector<std::string>* log, const char* what) {
        // Captures the pointer and the text by value, so the callback stays usable after note has
        // returned.
        return [log, what](float) { log->push_back(what); };
    };
    const std::vector<Case> cases = {
        {"schedules a new timer",
         [note](Node* n, std::vector<std::string>* log) { n->schedule(CallbackKey("new"), note(log, "new"), 0); },
         {"first", "back", "later"},
         {"first", "later", "new"}},
        {"unschedules a later timer",
         [](Node* n, std::vector<std::string>*) { n->unschedule(CallbackKey("later")); },
         {"first", "back"},
         {"first"}},
        {"resets and schedules anew",
         [note](Node* n, std::vector<std::string>* log) {
             // Drops all timers, including the one now running and "later", which has not had its
             // turn in this tick.
             Scheduler::shared().reset();
             // Scheduled after the reset, so it survives it, but it waits for the next tick and is
             // then the only one left.
             n->schedule(CallbackKey("new"), note(log, "new"), 0);
         },
         {"first", "back"},
         {"new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        std::vector<std::string> log;
        bool called = false;
        // Uses what it holds after the call it makes, so it must outlive an unschedule or reset.
        n->schedule(CallbackKey("first"), [&log, &called, &c, n](float) {
            log.push_back("first");
            // The change is made in the first tick alone. In the second, a surviving "first" timer
            // just logs its name, so "back" is missing from the expected lists.
            if (called) return;
            called = true;
            c.firstCall(n, &log);
            log.push_back("back");
        }, 0);
        // Scheduled after "first" so that its turn comes later in the same tick, while the first
        // callback can still cancel it.
        n->schedule(CallbackKey("later"), note(&log, "later"), 0);
        frames(1);
        EXPECT_EQ(log, c.firstTick);
        log.clear();
        frames(1);
        EXPECT_EQ(log, c.secondTick);
        // The timers hold references to log and called, which end with this round, so they must be
        // gone before the next frame.
        n->removeFromParent();
    }
}

}  // namespace
