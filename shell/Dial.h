#pragma once
#include "engine/Geometry.h"

// A hand turned by a finger (a needle, a timer's arm, a clock's hand): the rotation that points
// it at the finger from its own zero direction, and the eight stops it snaps to on release.
// Rotations are the engine's, in degrees, clockwise.
class Dial {
public:
    // The games' own rounding of pi; the clock game keeps its own factor.
    static constexpr float kDegreesPerRadian = 180.0f / 3.1416f;
    static constexpr float kClockDegreesPerRadian = 57.29578f;

    // zero: the reading with the finger straight right of the centre; perRadian: what each
    // radian of the finger's counter-clockwise angle adds (negative for a hand that turns
    // clockwise to follow it).
    Dial(float zero, float perRadian) : zero_(zero), perRadian_(perRadian) {}

    float towards(const engine::Vec2& centre, const engine::Vec2& finger) const;

    // Brought into [0, 360).
    static float wrapped(float degrees);
    // Wrapped and truncated to whole degrees, then to a multiple of 45: a remainder of 22 or less
    // goes down, 23 or more up, and 360 is 0.
    static int snappedTo45(float degrees);

private:
    float zero_;
    float perRadian_;
};
