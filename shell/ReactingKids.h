#pragma once
#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The two children who react to the answers, a boy and a girl, each with a blink picture: their
// looks (at rest, right, won, wrong), the blink loop and the jump of a won game. The layer that
// shows them adds them where its own layout puts them; the loop runs on that layer's timers and
// ends with it. Once frozen (a song's celebration) they keep their look against the rest and
// right looks for good; a wrong look still shows, and then stays.
class ReactingKids {
public:
    enum class Look { Rest = 1, Right = 2, Won = 3, Wrong = 4 };

    // Draw order of the figures among the layer's children and of each blink within its figure.
    struct Layering {
        int boyZ;
        int girlZ;
        int boyBlinkZ;
        int girlBlinkZ;
    };

    static constexpr float kFirstBlink = 0.4f;
    static constexpr float kEyesShut = 0.1f;
    static constexpr float kJumpHeight = 70;
    // Where the blink sits in its figure's own coordinates.
    static constexpr engine::Vec2 kBlinkAt{90, 178};

    ReactingKids() = default;
    ReactingKids(const ReactingKids&) = delete;
    ReactingKids& operator=(const ReactingKids&) = delete;

    // Adds the boy and the girl at rest, eyes open, to the layer; the caller places them.
    void addTo(engine::Node* layer, const Layering& z);

    // Ignored while frozen for the rest and right looks.
    void show(Look look);
    void freeze() { frozen_ = true; }
    bool isFrozen() const { return frozen_; }
    // The first blink after kFirstBlink, then one every 2 to 4 s for as long as the layer runs.
    void startBlinking();
    void blink();
    void deblink();
    // Both jump in place, as high as kJumpHeight.
    void jump(float seconds, int jumps);

    engine::Sprite* getBoy() const { return boy_; }
    engine::Sprite* getGirl() const { return girl_; }
    engine::Sprite* getBoyBlink() const { return boyBlink_; }
    engine::Sprite* getGirlBlink() const { return girlBlink_; }

private:
    // The layer that holds the figures and runs the loop; it owns them.
    engine::Node* layer_ = nullptr;
    engine::Sprite* boy_ = nullptr;
    engine::Sprite* girl_ = nullptr;
    engine::Sprite* boyBlink_ = nullptr;
    engine::Sprite* girlBlink_ = nullptr;
    bool frozen_ = false;
};
