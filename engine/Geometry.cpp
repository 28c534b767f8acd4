#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void sinCosDegrees(float degrees, float* sine, float* cosine) {
    double d = degrees;
    if (!(std::fabs(d) < 1e9)) {
        if (!std::isfinite(d)) {
            *sine = *cosine = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        d = std::fmod(d, 360.0);  // exact
    }
    // The nearest quarter turn, rounded by the float unit itself (no library call): what is left
    // lies within 45 degrees and is exact in double, so multiples of 90 leave exactly 0.
    constexpr double kRound = 6755399441055744.0;  // 1.5 * 2^52
    const double quarter = (d * (1.0 / 90.0) + kRound) - kRound;
    const double x = (d - quarter * 90.0) * (3.14159265358979323846 / 180.0);
    const double x2 = x * x, x4 = x2 * x2;
    // Taylor series to x^9 and x^10, below 2e-9 off on [-pi/4, pi/4] (far under a float's step),
    // summed in pairs so the terms do not wait on each other one by one.
    const double s = x * ((1 - x2 * (1.0 / 6)) + x4 * ((1.0 / 120 - x2 * (1.0 / 5040)) + x4 * (1.0 / 362880)));
    const double c = (1 - x2 * 0.5) + x4 * ((1.0 / 24 - x2 * (1.0 / 720)) + x4 * (1.0 / 40320 - x2 * (1.0 / 3628800)));
    switch (static_cast<long long>(quarter) & 3) {
        case 0: *sine = static_cast<float>(s); *cosine = static_cast<float>(c); break;
        case 1: *sine = static_cast<float>(c); *cosine = static_cast<float>(-s); break;
        case 2: *sine = static_cast<float>(-s); *cosine = static_cast<float>(-c); break;
        default: *sine = static_cast<float>(-c); *cosine = static_cast<float>(s); break;
    }
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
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
