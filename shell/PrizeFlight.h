#pragma once
#include "engine/Geometry.h"

// The way a reward's prizes cross the window, from x -130 to beyond the right edge, drawn
// anew for every prize from the visible size (the window in the reward's design units).
class PrizeFlight {
public:
    enum class Path {
        // From a height drawn below the top down to one drawn below the start, in one or two
        // hops as high as drawn below the room above the start.
        Falling,
        // Level at 115, in three or four hops of one drawn height, 100 or more.
        Level,
    };

    struct Course {
        engine::Vec2 start;
        engine::Vec2 end;
        float height = 0;
        int hops = 1;
    };

    static constexpr float kStartX = -130;
    static constexpr float kLevelY = 115;
    static constexpr int kLowestLevelHop = 100;

    Path path = Path::Falling;
    // The end's x is the visible width times this, plus endBeyond.
    float endWidthFactor = 1;
    float endBeyond = 260;

    // Draws one prize's course. A range that comes out empty (a short window, a start at the
    // bottom) draws 0 instead of dividing by zero.
    Course draw(const engine::Size& visible) const;

private:
    Course falling(const engine::Size& visible, float endX) const;
    Course level(const engine::Size& visible, float endX) const;
};
