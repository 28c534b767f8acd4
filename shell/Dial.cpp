/*
 * Turns a finger position into a hand rotation, and a rotation into one of eight 45-degree stops.
 */
#include "shell/Dial.h"

#include <cmath>

namespace {
constexpr int kStop = 45;
constexpr int kRoundUpFrom = 23;
}  // namespace

float Dial::towards(const engine::Vec2& centre, const engine::Vec2& finger) const {
    return zero_ + std::atan2(finger.y - centre.y, finger.x - centre.x) * perRadian_;
}

float Dial::wrapped(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (r < 0) r += 360;
    // A hair below 0 comes back as 360 once rounded.
    return r >= 360 ? 0 : r;
}

int Dial::snappedTo45(float degrees) {
    const int whole = static_cast<int>(wrapped(degrees));
    // 350 is 315 with 35 left over, so it goes up to 360, which is returned as 0.
    const int snapped = whole / kStop * kStop + (whole % kStop >= kRoundUpFrom ? kStop : 0);
    return snapped == 360 ? 0 : snapped;
}
