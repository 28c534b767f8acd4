#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace action_test {

constexpr float kFrame = 1.0f / 60;

// A running root node and a frame clock; the autorelease pool drains after every frame as it does
// in the app, so an action that fails to hold what it uses is caught (under the sanitizer build).
class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetEngine();
        root_ = engine::Node::create();
        root_->onEnter();
    }
    void TearDown() override {
        if (root_) root_->onExit();
        root_.reset();
        resetEngine();
    }
    static void resetEngine() {
        engine::ActionManager::shared().reset();
        engine::Scheduler::shared().reset();
        engine::AutoreleasePool::drain();
    }
    engine::Node* addNode(engine::Node* n = nullptr) {
        if (!n) n = engine::Node::create();
        root_->addChild(n);
        return n;
    }
    static void frame(float dt = kFrame) {
        engine::ActionManager::shared().update(dt);
        engine::AutoreleasePool::drain();
    }
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    // Frames stepped until the node has no action left; -1 if it still has one after `limit`.
    static int framesUntilIdle(const engine::Node* n, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (n->numberOfRunningActions() == 0) return i;
        }
        return -1;
    }

    // Clears the stage when a case of a table ends, so no action of one case outlives it.
    struct CaseScope {
        engine::Node* root;
        ~CaseScope() { root->removeAllChildren(); }
    };
    CaseScope caseScope() { return CaseScope{root_.get()}; }

    engine::RefPtr<engine::Node> root_;
};

// What probe actions saw, as "A start", "A 0.40", "A 1" (only an exact 1 prints as "1"), "A stop".
struct Journal {
    std::vector<std::string> events;
    void add(const std::string& e) { events.push_back(e); }
    std::string joined() const {
        std::string s;
        for (const auto& e : events) s += (s.empty() ? "" : ", ") + e;
        return s;
    }
};

inline std::string formatProgress(float t) {
    if (t == 1) return "1";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(t));
    return buf;
}

// A timed action that only records what is done to it.
class ProbeAction : public engine::ActionInterval {
public:
    static ProbeAction* create(float duration, std::string name, Journal* journal) {
        return engine::makeAutoreleased<ProbeAction>(duration, std::move(name), journal);
    }
    ProbeAction(float duration, std::string name, Journal* journal)
        : engine::ActionInterval(duration), name_(std::move(name)), journal_(journal) {}
    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        journal_->add(name_ + " start");
    }
    void update(float t) override { journal_->add(name_ + " " + formatProgress(t)); }
    void stop() override {
        journal_->add(name_ + " stop");
        engine::ActionInterval::stop();
    }
    ProbeAction* clone() const override { return create(duration_, name_, journal_); }

private:
    std::string name_;
    Journal* journal_;
};

// A node that reports when it is freed.
class TrackedNode : public engine::Node {
public:
    static TrackedNode* create(bool* freed) { return engine::makeAutoreleased<TrackedNode>(freed); }
    explicit TrackedNode(bool* freed) : freed_(freed) { *freed_ = false; }
    ~TrackedNode() override { *freed_ = true; }

private:
    bool* freed_;
};

}  // namespace action_test
