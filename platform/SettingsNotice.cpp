/*
 * Restarts the notice's countdown and logs its text on each call.
 */
#include "platform/SettingsNotice.h"

#include "engine/Log.h"

void SettingsNotice::show() {
    framesLeft_ = kFrames;
    engine::log("notice: %s", kText);
}
