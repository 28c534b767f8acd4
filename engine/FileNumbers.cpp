/*
 * Replaces non-finite input with 0 before clamping, so infinity does not become the upper limit.
 */
#include "engine/FileNumbers.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FileNumbers::clamped(double v, double low, double high) {
    return static_cast<float>(std::clamp(std::isfinite(v) ? v : 0.0, low, high));
}

}  // namespace engine
