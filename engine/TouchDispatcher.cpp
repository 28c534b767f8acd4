/*
 * Offers a new finger to the registered delegates in priority order and passes its later phases to
 * the handlers that claimed it; the back key goes through a simpler list of its own. Callbacks may
 * add or remove delegates, so loops run over a copy. While dispatching_ is above zero, new
 * handlers wait in pendingAdds_ and removed ones are just marked dead; applyPending settles both
 * when the outermost dispatch ends.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {

// The dispatcher holds raw pointers, so a dying delegate must take itself out of the lists.
TouchDelegate::~TouchDelegate() { TouchDispatcher::shared().removeDelegate(this); }

KeypadDelegate::~KeypadDelegate() { KeypadDispatcher::shared().removeDelegate(this); }

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher d;
    return d;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    // A second registration is ignored, so the first priority and swallow flag stay. A delegate
    // removed during this dispatch may register again, as dead handlers don't count.
    if (!delegate || isRegistered(delegate)) return;
    auto h = std::make_shared<Handler>(Handler{delegate, priority, swallows, {}});
    if (dispatching_) {
        pendingAdds_.push_back(std::move(h));
        return;
    }
    handlers_.push_back(std::move(h));
    // Stable, so equal priorities keep registration order: adding priority 0 to {0, 5} puts the
    // new handler between them.
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    // Marked at once so a removed (possibly freed) handler is never called again; erased when safe.
    for (auto& h : handlers_)
        if (h->delegate == delegate) h->alive = false;
    for (auto& h : pendingAdds_)
        if (h->delegate == delegate) h->alive = false;
    if (!dispatching_) applyPending();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (const auto& list : {&handlers_, &pendingAdds_})
        for (const auto& h : *list)
            if (h->alive && h->delegate == delegate) return true;
    return false;
}

void TouchDispatcher::applyPending() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const auto& h) { return !h->alive; }),
                    handlers_.end());
    // A delegate added and removed within the same dispatch is dropped here.
    for (auto& h : pendingAdds_)
        if (h->alive) handlers_.push_back(h);
    pendingAdds_.clear();
    std::stable_sort(handlers_.begin(), handlers_.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

void TouchDispatcher::touchBegan(Touch* touch) {
    if (!enabled_ || !touch) return;
    RefPtr<Touch> keep(touch);
    ++dispatching_;
    // The copy shares the Handler objects, so an alive flag cleared by an earlier callback is seen
    // in this loop.
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (!h->alive) continue;
        if (h->delegate->touchBegan(touch)) {
            // The callback may have removed its own delegate; then no claim is kept, though a
            // swallowing handler still stops the loop.
            if (h->alive) h->claimed.insert(touch->getID());
            if (h->swallows) break;
        }
    }
    if (--dispatching_ == 0) applyPending();
}

void TouchDispatcher::forClaimants(Touch* touch, Phase phase) {
    if (!touch) return;
    RefPtr<Touch> keep(touch);
    ++dispatching_;
    auto snapshot = handlers_;
    for (auto& h : snapshot) {
        if (!h->alive || !h->claimed.count(touch->getID())) continue;
        // Dropped before the callback, so a nested end or cancel of the same finger can't reach
        // this delegate twice.
        if (phase != Phase::Moved) h->claimed.erase(touch->getID());
        switch (phase) {
            case Phase::Moved: h->delegate->touchMoved(touch); break;
            case Phase::Ended: h->delegate->touchEnded(touch); break;
            case Phase::Cancelled: h->delegate->touchCancelled(touch); break;
        }
    }
    if (--dispatching_ == 0) applyPending();
}

void TouchDispatcher::touchMoved(Touch* touch) {
    if (enabled_) forClaimants(touch, Phase::Moved);
}

// Ends and cancels reach their claimants even while dispatch is off, so nothing stays pressed.
void TouchDispatcher::touchEnded(Touch* touch) {
    // With dispatch off, a lifted finger arrives as touchCancelled rather than touchEnded.
    forClaimants(touch, enabled_ ? Phase::Ended : Phase::Cancelled);
}

void TouchDispatcher::touchCancelled(Touch* touch) { forClaimants(touch, Phase::Cancelled); }

void TouchDispatcher::reset() {
    handlers_.clear();
    pendingAdds_.clear();
    enabled_ = true;
}

KeypadDispatcher& KeypadDispatcher::shared() {
    static KeypadDispatcher d;
    return d;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !isRegistered(delegate)) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void KeypadDispatcher::dispatchBack() {
    if (!enabled_) return;
    auto copy = delegates_;
    // Checked against the live list, so a delegate removed by an earlier callback is skipped
    // without being dereferenced.
    for (KeypadDelegate* d : copy)
        if (isRegistered(d)) d->keyBackClicked();
}

}  // namespace engine
