/*
 * Declares the shared registries for touches and for the back key. Touch handlers carry their own
 * claims and a liveness flag, which lets a delegate leave in the middle of a dispatch. The back
 * key needs no claims or priorities, so plain pointers in registration order do.
 */
#pragma once
#include <memory>
#include <set>
#include <vector>

#include "engine/Touch.h"

namespace engine {

// Targeted dispatch: lower priority numbers first, equal priorities in registration order.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    void reset();
    // Counts handlers marked dead until the running dispatch ends, but not those still queued.
    size_t handlerCount() const { return handlers_.size(); }

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        // IDs of the fingers this delegate accepted in touchBegan and that have not yet ended or
        // been cancelled.
        std::set<int> claimed;
        bool alive = true;
    };
    void forClaimants(Touch* touch, Phase phase);
    void applyPending();

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::vector<std::shared_ptr<Handler>> pendingAdds_;
    // A depth rather than a flag, since a callback may start another dispatch.
    int dispatching_ = 0;
    bool enabled_ = true;
};

// The platform's back key.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate();
    virtual void keyBackClicked() {}
};

class KeypadDispatcher {
public:
    static KeypadDispatcher& shared();
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(const KeypadDelegate* delegate) const;
    void setEnabled(bool on) { enabled_ = on; }
    void dispatchBack();
    void reset() { delegates_.clear(); }

private:
    std::vector<KeypadDelegate*> delegates_;
    bool enabled_ = true;
};

}  // namespace engine
