#include "platform/LifecyclePairing.h"

void LifecyclePairing::background() {
    if (inBackground_) return;
    inBackground_ = true;
    toBackground_();
}

void LifecyclePairing::foreground() {
    if (!inBackground_) return;
    inBackground_ = false;
    toForeground_();
}
