#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsInterval.h"

using namespace engine;
using action_test::ActionFixture;
using action_test::Journal;
using action_test::kFrame;
using action_test::ProbeAction;

namespace {

class ActionManagerTest : public ActionFixture {};

// A node's actions step in the order they were added; what a step adds waits for the next
// frame, what it removes does not step again, and a finished action never hides the next one.
TEST_F(ActionManagerTest, AFrameStepsWhatWasThereWhenTheNodesTurnCame) {
    struct Case {
        const char* name;
        std::function<void(Node*, Journal*)> run;
        std::vector<std::string> frames;  // what the probes saw in each frame
    };
    const std::vector<Case> cases = {
        {"finished actions right after each other",
         [](Node* n, Journal* j) {
             n->runAction(ProbeAction::create(kFrame, "A", j));
             n->runAction(ProbeAction::create(kFrame, "B", j));
             n->runAction(ProbeAction::create(2 * kFrame, "C", j));
         },
         {"A 1, A stop, B 1, B stop, C 0.50", "C 1, C stop", ""}},
        {"a callback runs a new action on its node",
         [](Node* n, Journal* j) {
             n->runAction(CallFunc::create([n, j] { n->runAction(ProbeAction::create(kFrame, "new", j)); }));
             n->runAction(ProbeAction::create(2 * kFrame, "B", j));
         },
         {"new start, B 0.50", "B 1, B stop, new 1, new stop", ""}},
        {"a callback stops a later action and starts another",
         [](Node* n, Journal* j) {
             auto* later = ProbeAction::create(2 * kFrame, "later", j);
             n->runAction(CallFunc::create([n, later, j] {
                 n->stopAction(later);
                 n->runAction(ProbeAction::create(kFrame, "new", j));
             }));
             n->runAction(later);
         },
         {"new start", "new 1, new stop", ""}},
        {"a callback stops an earlier action that already stepped",
         [](Node* n, Journal* j) {
             auto* earlier = ProbeAction::create(3 * kFrame, "earlier", j);
             n->runAction(earlier);
             n->runAction(CallFunc::create([n, earlier] { n->stopAction(earlier); }));
             n->runAction(ProbeAction::create(2 * kFrame, "C", j));
         },
         {"earlier 0.33, C 0.50", "C 1, C stop", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scope = caseScope();
        Journal journal;
        Node* n = addNode();
        c.run(n, &journal);
        journal.events.clear();  // the starts
        for (size_t f = 0; f < c.frames.size(); ++f) {
            frame();
            EXPECT_EQ(journal.joined(), c.frames[f]) << "frame " << f + 1;
            journal.events.clear();
        }
    }
}

TEST_F(ActionManagerTest, ResetFromInsideAStepEndsTheFrameSafely) {
    Journal journal;
    Node* first = addNode();
    Node* second = addNode();
    first->runAction(CallFunc::create([] { ActionManager::shared().reset(); }));
    first->runAction(ProbeAction::create(1, "same node", &journal));
    second->runAction(ProbeAction::create(1, "next node", &journal));
    journal.events.clear();
    frame();
    EXPECT_EQ(journal.joined(), "same node 0.02") << "the node's turn ends; no node after it steps";
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
    journal.events.clear();
    frames(3);
    EXPECT_EQ(journal.joined(), "");
    second->runAction(ProbeAction::create(kFrame, "again", &journal));
    frame();
    EXPECT_EQ(journal.joined(), "again start, again 1, again stop") << "the manager works on after it";
}

// The manager alone holds a finished action; it lets go only once the node's list is whole
// again, since what the action held may, on its release, change that very list.
TEST_F(ActionManagerTest, AFinishedActionsReleaseMayStopItsNodesActions) {
    struct StopsOnRelease : Ref {
        Node* node;
        explicit StopsOnRelease(Node* n) : node(n) {}
        ~StopsOnRelease() override { node->stopAllActions(); }
    };
    Journal journal;
    Node* n = addNode();
    RefPtr<StopsOnRelease> holder(makeAutoreleased<StopsOnRelease>(n));
    n->runAction(ProbeAction::create(3 * kFrame, "before", &journal));
    n->runAction(CallFunc::create([held = holder] { (void)held; }));
    n->runAction(ProbeAction::create(3 * kFrame, "after", &journal));
    holder.reset();
    AutoreleasePool::drain();  // now the call, and through it the holder, live in the list alone
    journal.events.clear();
    frame();
    EXPECT_EQ(journal.joined(), "before 0.33") << "the call's release stopped the rest in its frame";
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    journal.events.clear();
    frames(3);
    EXPECT_EQ(journal.joined(), "");
}

}  // namespace
