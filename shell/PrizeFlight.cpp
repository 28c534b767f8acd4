/*
 * Turns random draws into the start, end, hop height and hop count of one prize's course. The
 * end's x is worked out once in draw and handed to whichever of the two path builders applies.
 */
#include "shell/PrizeFlight.h"

#include "engine/Random.h"
#include "shell/Remainder.h"

using engine::Random;
using engine::Vec2;

PrizeFlight::Course PrizeFlight::draw(const engine::Size& visible) const {
    const float endX = visible.width * endWidthFactor + endBeyond;
    return path == Path::Level ? level(visible, endX) : falling(visible, endX);
}

PrizeFlight::Course PrizeFlight::falling(const engine::Size& visible, float endX) const {
    Course course;
    // The draws depend on each other: with a height of 640 and a start of 400, the end falls in 0
    // to 399 and the hop height in 0 to 239.
    const int startY = Remainder::of(Random::arc4random(), static_cast<int>(visible.height));
    course.start = Vec2(kStartX, static_cast<float>(startY));
    const int endY = Remainder::of(Random::arc4random(), startY);
    course.end = Vec2(endX, static_cast<float>(endY));
    course.height = static_cast<float>(Remainder::of(Random::arc4random(), static_cast<int>(visible.height - startY)));
    course.hops = static_cast<int>(Random::arc4random() & 1) + 1;
    return course;
}

PrizeFlight::Course PrizeFlight::level(const engine::Size& visible, float endX) const {
    Course course;
    course.start = Vec2(kStartX, kLevelY);
    course.end = Vec2(endX, kLevelY);
    course.hops = static_cast<int>(Random::arc4random() & 1) + 3;
    // A height of 640 gives hops of 100 to 639; a height of 100 or less gives exactly 100.
    course.height = static_cast<float>(
        kLowestLevelHop + Remainder::of(Random::arc4random(), static_cast<int>(visible.height - kLowestLevelHop)));
    return course;
}
