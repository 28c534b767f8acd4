/*
 * Implements the scene tree: ownership of children, running state, transforms and the drawing
 * walk. A parent holds one reference to each child, and the child points back without owning.
 * Entering and leaving the stage spread down the tree and resume or pause the node's callbacks and
 * actions, which live in the shared scheduler and action manager under the node's address. visit
 * sorts children whose order has changed, then combines the cached local transforms on its way
 * down.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Gives out growing numbers shared by all nodes, which order siblings of equal z by when they were
// added or reordered.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
}  // namespace

void logBadCast(const char* what, int tag) { log("Node: %s with tag %d is not of the expected kind", what, tag); }

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Both managers know the node by its address, so its entries must go before that address
    // becomes invalid.
    ActionManager::shared().removeAllActionsFromTarget(this);
    Scheduler::shared().unscheduleAll(this);
    for (Node* c : children_) {
        // A child held elsewhere outlives this node and must not keep a pointer to it.
        c->parent_ = nullptr;
        c->release();
    }
}

// A null child is passed on so that the full overload logs it; otherwise the child keeps its own z
// and tag.
void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        log("Node: addChild of a null node ignored");
        return;
    }
    // A node has one parent at a time; to move it, remove it from the old parent first.
    if (child->parent_) {
        log("Node: child already has a parent; addChild ignored");
        return;
    }
    if (child == this) return;
    // This is the parent's reference, given back in detachChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    // Sorting waits until the order is needed, so adding many children costs one sort.
    reorderPending_ = true;
    // Comes last, so that the child's onEnter finds it fully linked to its parent.
    if (running_) child->onEnter();
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Exit and cleanup run while the child is still linked, so its handlers can reach the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The child may have been moved by its own exit code; find it again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
    } else if (index < children_.size() && children_[index] == child) {
        children_.erase(children_.begin() + static_cast<long>(index));
    }
    child->parent_ = nullptr;
    // This may destroy the child, so nothing may use it afterwards.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) {
        removeChild(c, cleanup);
    } else {
        log("Node: removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Removal edits children_, so the loop runs over a copy; removeChild ignores entries that are
    // no longer in the list.
    auto copy = children_;
    for (Node* c : copy) removeChild(c, cleanup);
}

void Node::setZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        z_ = z;
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh number puts the child above its siblings of equal z, even when z itself stays the
    // same.
    child->arrival_ = nextArrival();
    reorderPending_ = true;
}

void Node::sortChildren() {
    if (!reorderPending_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // Lower z comes first, then earlier arrival: z 0 arrival 5, z 0 arrival 3 and z -1 arrival
        // 9 are sorted into arrivals 9, 3, 5.
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    reorderPending_ = false;
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in the current order wins, and sorting can change which one
    // that is.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::onEnter() {
    running_ = true;
    resumeSchedulerAndActions();
    // A child's onEnter may change the list, hence the copy. A child added meanwhile is entered by
    // addChild, because running_ is already true.
    auto copy = children_;
    for (Node* c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    auto copy = children_;
    for (Node* c : copy)
        if (c->parent_ == this && c->running_) c->onExit();
}

// Drops the actions and callbacks of the whole subtree but leaves the children attached. A node
// removed without cleanup keeps them paused, and they go on when it enters again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    auto copy = children_;
    for (Node* c : copy) c->cleanup();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

const AffineTransform& Node::nodeToParentTransform() const {
    // The cached matrix is reused until transformDirty_ is set, so code that changes position,
    // anchor, size, rotation or scale has to set it.
    if (!transformDirty_) return toParent_;
    // translate(pivot) · rotate · scale · translate(−anchor), composed in one step.
    const Vec2 anchorPts = getAnchorPointInPoints();
    // Lower-left corner at the position for scenes and layers; rotation and scale stay about the anchor.
    const Vec2 pivot = ignoreAnchor_ ? position_ + anchorPts : position_;
    float cs = 1, sn = 0;
    // The angle is negated, so a positive rotation turns clockwise with y pointing up: at 90, sn
    // is -1 and the point (1, 0) goes to (0, -1).
    if (rotation_ != 0) sinCosDegrees(-rotation_, &sn, &cs);
    AffineTransform& t = toParent_;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Chooses the translation that puts the anchor on the pivot. With anchor point (50, 20), scale
    // 2, no rotation and pivot (200, 100), tx = 200 - 100 = 100 and ty = 100 - 40 = 60.
    t.tx = pivot.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = pivot.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    transformDirty_ = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Works from the node up to the root, applying each ancestor's transform after what has been
    // gathered so far.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().after(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node: runAction with a null action ignored");
        return nullptr;
    }
    // An action given to a node that is not running starts paused, and onEnter resumes it;
    // schedule and scheduleUpdate follow the same rule.
    ActionManager::shared().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { ActionManager::shared().removeAction(action); }

void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::shared().getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const { return ActionManager::shared().numberOfRunningActionsInTarget(this); }

void Node::schedule(const CallbackKey& key, std::function<void(float)> fn, float interval, unsigned repeat,
                    float delay) {
    Scheduler::shared().schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const CallbackKey& key, std::function<void(float)> fn, float delay) {
    // The wait is passed as the interval with a repeat of 1, and the scheduler's own start delay
    // stays 0.
    Scheduler::shared().schedule(this, key, std::move(fn), delay, 1, 0, !running_);
}

void Node::unschedule(const CallbackKey& key) { Scheduler::shared().unschedule(this, key); }

bool Node::isScheduled(const CallbackKey& key) const { return Scheduler::shared().isScheduled(this, key); }

void Node::unscheduleAllSelectors() { Scheduler::shared().unscheduleAll(this); }

void Node::scheduleUpdate() { Scheduler::shared().scheduleUpdate(this, !running_); }

void Node::unscheduleUpdate() { Scheduler::shared().unscheduleUpdate(this); }

void Node::pauseSchedulerAndActions() {
    Scheduler::shared().pauseTarget(this);
    ActionManager::shared().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::shared().resumeTarget(this);
    ActionManager::shared().resumeTarget(this);
}

void Node::visit(Renderer& r, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!visible_) return;
    // The loops below need ascending z, as the first one stops at the first child that is not
    // negative.
    sortChildren();
    AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
    (void)parentOpacity;  // opacity does not cascade
    float opacity = opacity_ / 255.0f;
    if (children_.empty()) {  // most nodes drawn are leaves
        draw(r, toWorld, opacity);
        drawAfterChildren(r, toWorld, opacity);
        return;
    }
    // Siblings lie apart in memory; fetching the next one while this one draws hides most of the wait.
    auto visitChild = [&](size_t i) {
        if (i + 1 < children_.size()) __builtin_prefetch(children_[i + 1]);
        children_[i]->visit(r, toWorld, opacity);
    };
    size_t i = 0;
    // Children with negative z are drawn behind the node and the rest in front: with z of -2, -1,
    // 0 and 3, two come before draw and two after. The index carries over, so no child is visited
    // twice.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) visitChild(i);
    draw(r, toWorld, opacity);
    for (; i < children_.size(); ++i) visitChild(i);
    drawAfterChildren(r, toWorld, opacity);
}

void Node::draw(Renderer&, const AffineTransform&, float) {}

void Node::drawAfterChildren(Renderer&, const AffineTransform&, float) {}

}  // namespace engine
