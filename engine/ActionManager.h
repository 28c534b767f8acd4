#pragma once
#include <memory>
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
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    void reset();

private:
    struct Entry {
        Node* target;
        std::vector<RefPtr<Action>> actions;
        bool paused;
    };
    Entry* find(const Node* target) const;
    void dropIfEmpty(const Node* target);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
