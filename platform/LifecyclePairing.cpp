#include "platform/LifecyclePairing.h"

#include "engine/KeyValueStore.h"

void LifecyclePairing::background() {
    if (inBackground_) return;
    inBackground_ = true;
    // Whatever wrote this host step, it is on disk before the app leaves the screen: an app in
    // the background may be killed without another frame.
    engine::KeyValueStore::shared().flushIfDirty();
    toBackground_();
}

void LifecyclePairing::foreground() {
    if (!inBackground_) return;
    inBackground_ = false;
    toForeground_();
}
