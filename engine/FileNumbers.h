#pragma once

namespace engine {

// Numbers read from files (particle settings, sheet rectangles, path points) are finite and
// within a sane range before the engine computes with them: a NaN or an infinity becomes 0, and
// anything else is clamped. No value the app's files hold comes near the limit.
class FileNumbers {
public:
    static constexpr double kLimit = 1e5;

    static float clamped(double v, double low = -kLimit, double high = kLimit);
};

}  // namespace engine
