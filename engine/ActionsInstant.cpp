/*
 * Implements actions that do their whole work in one update() and ignore its time argument. They
 * do not remember having acted, so the container must deliver a single update per run, as Sequence
 * does with its ended flag. Those that call out or remove the node first take references, since
 * the call may drop the last other one.
 */
#include "engine/ActionsInstant.h"

namespace engine {

Show* Show::create() { return makeAutoreleased<Show>(); }
Show* Show::clone() const { return create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return makeAutoreleased<Hide>(); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return makeAutoreleased<ToggleVisibility>(); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// A second call would undo the first, so this one depends most on being updated once.
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) { return makeAutoreleased<Place>(position); }
Place* Place::clone() const { return create(position_); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) { return makeAutoreleased<CallFunc>(std::move(fn)); }
// The copy gets its own std::function, but pointers captured in it still refer to the same
// objects.
CallFunc* CallFunc::clone() const { return create(fn_); }
void CallFunc::update(float) {
    if (!fn_) return;
    RefPtr<CallFunc> keep(this);  // the callback may stop the action that owns this one
    fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return makeAutoreleased<CallFuncN>(std::move(fn)); }
CallFuncN* CallFuncN::clone() const { return create(fn_); }
void CallFuncN::update(float) {
    if (!fn_ || !target_) return;
    RefPtr<CallFuncN> keep(this);
    RefPtr<Node> node(target_);  // the callback may remove its node
    fn_(node.get());
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
void RemoveSelf::update(float) {
    if (!target_) return;
    // The parent may hold the last reference; this one keeps the node alive until the removal has
    // returned.
    RefPtr<Node> node(target_);
    node->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
