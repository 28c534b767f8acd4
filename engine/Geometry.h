#pragma once
#include <cmath>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    bool containsPoint(const Vec2& p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    bool intersectsRect(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// Affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { AffineTransform t; t.tx = x; t.ty = y; return t; }
    static AffineTransform scaling(float sx, float sy) { AffineTransform t; t.a = sx; t.d = sy; return t; }
    // Degrees, clockwise on screen (y up), as nodes rotate.
    static AffineTransform rotationClockwise(float degrees);

    // this applied after `first`: result(p) = this(first(p)).
    AffineTransform after(const AffineTransform& f) const {
        AffineTransform r;
        r.a = a * f.a + c * f.b;
        r.b = b * f.a + d * f.b;
        r.c = a * f.c + c * f.d;
        r.d = b * f.c + d * f.d;
        r.tx = a * f.tx + c * f.ty + tx;
        r.ty = b * f.tx + d * f.ty + ty;
        return r;
    }
    AffineTransform inverted() const;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Rect apply(const Rect& r) const;  // axis-aligned box of the mapped rectangle
};

inline float degreesToRadians(float deg) { return deg * 3.14159265358979323846f / 180.0f; }

// Sine and cosine of an angle in degrees, exact at every multiple of 90 (a node turned a quarter
// stays pixel-aligned) and within a float's rounding of sincosf elsewhere, however large the angle.
// Inline: every turned node works it out each frame it moves.
inline void sinCosDegrees(float degrees, float* sine, float* cosine) {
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

}  // namespace engine
