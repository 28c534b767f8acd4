#pragma once
#include <string>
#include <vector>

// Named frame animations in the engine's cache, built from sprite-frame names.
class FrameAnimations {
public:
    // Replaces an animation of the same name. Frames the cache lacks show as placeholders.
    static void add(const std::string& name, const std::vector<std::string>& frameNames, float secondsPerFrame);
};
