#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class Renderer;

// Identifies a timer's callback on its target: a member-function pointer's bytes or a name.
class CallbackKey {
public:
    CallbackKey() = default;
    explicit CallbackKey(std::string name) : bytes_(std::move(name)) {}
    template <class T, class R, class... A>
    static CallbackKey of(R (T::*member)(A...)) {
        std::string b(sizeof(member), '\0');
        std::memcpy(&b[0], &member, sizeof(member));
        return CallbackKey("m:" + b);
    }
    bool operator==(const CallbackKey& o) const { return bytes_ == o.bytes_; }

private:
    std::string bytes_;
};

constexpr unsigned kRepeatForever = 0xFFFFFFFFu;
constexpr int kNoTag = -1;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Children sorted for drawing and hit order: z, then arrival.
    void sortChildren();

    // Life
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    // Stops every action and timer of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Geometry. Every setter of what places the node marks its transform for composing anew.
    virtual void setPosition(const Vec2& p) {
        position_ = p;
        transformDirty_ = true;
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& a) {
        anchor_ = a;
        transformDirty_ = true;
    }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    // Scenes and layers place their lower-left corner at the position.
    void ignoreAnchorPointForPosition(bool ignore) {
        ignoreAnchor_ = ignore;
        transformDirty_ = true;
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& s) {
        contentSize_ = s;
        transformDirty_ = true;
    }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s) {
        scaleX_ = scaleY_ = s;
        transformDirty_ = true;
    }
    void setScaleX(float s) {
        scaleX_ = s;
        transformDirty_ = true;
    }
    void setScaleY(float s) {
        scaleY_ = s;
        transformDirty_ = true;
    }
    // The uniform scale; with different axes it reports x, as callers only ask it of uniform nodes.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float deg) {
        rotation_ = deg;
        transformDirty_ = true;
    }
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }

    int getZOrder() const { return z_; }
    void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    void* getUserData() const { return userData_; }
    void setUserData(void* d) { userData_ = d; }

    // Transforms: node space → parent space, and on to world (window) space. The first is
    // composed only when something that places the node changed since it was last asked.
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    // Content rectangle through the node's own transform, axis-aligned in the parent's space.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Timers. A callback already pending on this node only has its interval changed.
    void schedule(const CallbackKey& key, std::function<void(float)> fn, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const CallbackKey& key, std::function<void(float)> fn, float delay);
    void unschedule(const CallbackKey& key);
    bool isScheduled(const CallbackKey& key) const;
    void unscheduleAllSelectors();
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(CallbackKey::of(fn), [self, fn](float dt) { (self->*fn)(dt); }, interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce(CallbackKey::of(fn), [self, fn](float dt) { (self->*fn)(dt); }, delay);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) { unschedule(CallbackKey::of(fn)); }
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const { return isScheduled(CallbackKey::of(fn)); }

    // Per-frame update, after actions and before timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Pauses or resumes this node's actions and timers (entering and leaving do it too).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing: negative-z children, own draw, the rest, then the after-children draw step.
    virtual void visit(Renderer& r, const AffineTransform& parentToWorld, float parentOpacity);
    virtual void draw(Renderer& r, const AffineTransform& toWorld, float opacity);
    virtual void drawAfterChildren(Renderer& r, const AffineTransform& toWorld, float opacity);

    // Debug name used by find helpers and logs.
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }

protected:
    void detachChild(Node* child, size_t index, bool cleanup);

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;

private:
    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    mutable bool transformDirty_ = true;
    mutable AffineTransform toParent_;
    int z_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    void* userData_ = nullptr;
    bool running_ = false;
    bool reorderPending_ = false;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
};

// Checked downcast for nodes found by tag: a mismatch is logged and gives null.
template <class T>
T* nodeCast(Node* n, const char* what = "node") {
    if (!n) return nullptr;
    T* t = dynamic_cast<T*>(n);
    if (!t) {
        extern void logBadCast(const char*, int);
        logBadCast(what, n->getTag());
    }
    return t;
}
void logBadCast(const char* what, int tag);

}  // namespace engine
