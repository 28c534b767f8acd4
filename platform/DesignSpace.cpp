/*
 * Places the design area once, at construction, and answers from that.
 */
#include "platform/DesignSpace.h"

#include <algorithm>

// A 1200×640 window gives scale 1 and origin (24, 0).
DesignSpace::DesignSpace(const engine::Size& window)
    : window_(window),
      scale_(std::min(window.width / kWidth, window.height / kHeight)),
      origin_((window.width - kWidth * scale_) / 2, (window.height - kHeight * scale_) / 2) {}

bool DesignSpace::containsWindowPoint(const engine::Vec2& p) const {
    // Edges and the margins beside the design area count as inside.
    return p.x >= 0 && p.y >= 0 && p.x <= window_.width && p.y <= window_.height;
}
