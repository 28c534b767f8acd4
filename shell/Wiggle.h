#pragma once

namespace engine {
class Node;
}

// The endless wiggle of a chosen card or picture: tilted to one side, then swinging twice the
// tilt each way, for ever. Starting it again replaces the one running, so repeated taps never
// pile wiggles up; stopping the node's actions ends it.
class Wiggle {
public:
    struct Style {
        float tilt;          // degrees, set at the start
        float swingSeconds;  // each of the two swings
    };
    // Cat quiz answers, home and cooking cards: 5°, then 10° each way every 0.2 s.
    static constexpr Style kSlow{5, 0.2f};
    // Party and numbers pictures: −5°, then 10° each way every 0.15 s.
    static constexpr Style kQuick{-5, 0.15f};

    static void start(engine::Node* node, const Style& style);
    // The same swings from the rotation the node has now, without the tilt (a piece that shakes
    // along with a tilted one).
    static void swing(engine::Node* node, const Style& style);
};
