#pragma once

namespace engine {
class Node;
}

// The right answer's endless wiggle: tilted by 5°, then swinging 10° each way every 0.2 s.
class Pemb_Wiggle {
public:
    static constexpr float kTilt = 5;
    static constexpr float kSwingSeconds = 0.2f;

    static void start(engine::Node* node);
};
