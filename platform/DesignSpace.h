#pragma once
#include "engine/Geometry.h"

// The centred 1152×640 design area of a window, scaled by the smaller of the two axis ratios:
// design units to window points (both with the origin at the lower left).
class DesignSpace {
public:
    static constexpr float kWidth = 1152, kHeight = 640;

    explicit DesignSpace(const engine::Size& window);
    engine::Vec2 toWindow(const engine::Vec2& design) const { return origin_ + design * scale_; }
    const engine::Size& window() const { return window_; }
    bool containsWindowPoint(const engine::Vec2& p) const;

private:
    engine::Size window_;
    float scale_;
    engine::Vec2 origin_;
};
