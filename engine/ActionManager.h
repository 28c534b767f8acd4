#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Runs every node's actions each frame, in the order they were added to that node.
class ActionManager {
public:
    static ActionManager& shared();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    bool hasAction(const Action* action, const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void reset();

private:
    struct Entry {
        Node* target;
        std::vector<RefPtr<Action>> actions;
        bool paused;
        bool listed = true;
        unsigned version = 0;  // bumped by every change to `actions`
    };
    void compact();
    Entry* find(const Node* target) const;
    void dropIfEmpty(const Node* target);

    // Iteration order is the order targets first got an action; the index makes lookups cheap.
    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::shared_ptr<Entry>> index_;
    bool compactPending_ = false;
    // Reused each frame so stepping allocates nothing.
    std::vector<std::shared_ptr<Entry>> stepEntries_;
    std::vector<RefPtr<Action>> stepActions_;
};

}  // namespace engine
