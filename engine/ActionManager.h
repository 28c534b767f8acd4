#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"

namespace engine {

// Runs every node's actions each frame, in the order they were added to that node.
class ActionManager {
public:
    static ActionManager& shared() {
        static ActionManager m;
        return m;
    }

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

    // Whether this action is the one update() is stepping right now.
    bool isStepping(const Action* action) const { return action && stepping_.action == action; }
    // Whether the action being stepped is still in its node's list (a callback it ran may have
    // removed it). True when nothing is being stepped. Cheap while the list is unchanged.
    bool steppedActionStillListed() const {
        const Entry* e = stepping_.entry;
        if (!e || !stepping_.action) return true;
        return e->listed && (e->version == stepping_.version || steppedActionFoundInList());
    }

private:
    struct Entry {
        Node* target;
        std::vector<RefPtr<Action>> actions;
        bool paused;
        bool listed = true;
        unsigned version = 0;  // bumped by every change to `actions`
    };
    struct Stepping {
        Entry* entry = nullptr;
        Action* action = nullptr;
        unsigned version = 0;
    };
    void compact();
    Entry* find(const Node* target) const;
    void dropIfEmpty(const Node* target);
    void stepEntry(Entry& e, float dt);
    // Call before changing an entry's list: the entry being stepped keeps its list as it was.
    void willChange(const Entry& e);
    bool steppedActionFoundInList() const;

    // Iteration order is the order targets first got an action; the index makes lookups cheap.
    // Entries leave the list only at the start of update(), so stepping holds plain pointers.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    bool compactPending_ = false;
    bool updating_ = false;
    unsigned generation_ = 0;                     // bumped by reset()
    std::vector<std::unique_ptr<Entry>> retired_;  // entries reset() dropped during update()
    Stepping stepping_;
    // The stepped entry's list as it was before the first change made while it is stepped, so
    // the step runs what was there at its start. Empty, and nothing copied, on a frame where no
    // action is added or removed.
    std::vector<RefPtr<Action>> snapshot_;
    bool snapshotTaken_ = false;
};

}  // namespace engine
