/*
 * Builds, inverts and applies the affine transforms that place nodes, with (a, b) and (c, d) as
 * the images of the x and y axes.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Positive angles turn counterclockwise with y up, hence the minus: 90 degrees sends (1, 0) to
    // (0, -1).
    float r = -degreesToRadians(degrees);
    float cs = std::cos(r), sn = std::sin(r);
    AffineTransform t;
    t.a = cs;
    t.b = sn;
    t.c = -sn;
    t.d = cs;
    return t;
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    if (det == 0) {
        // A scale-0 node maps everything to one point; nothing maps back onto it.
        AffineTransform t;
        t.a = t.d = 0;
        // Sends points far outside ordinary bounds, and avoids dividing by zero.
        t.tx = t.ty = 1e30f;
        return t;
    }
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::apply(const Rect& rc) const {
    // A rotated rectangle's extremes lie at its corners, so four points suffice: a unit square
    // turned 45 degrees gets a box about 1.414 wide.
    Vec2 p[4] = {apply(Vec2(rc.minX(), rc.minY())), apply(Vec2(rc.maxX(), rc.minY())),
                 apply(Vec2(rc.minX(), rc.maxY())), apply(Vec2(rc.maxX(), rc.maxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
