#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
class MenuItemSpriteScale;

// Waves of winged picture buttons flying across a catching game: every 4 s three of them, one
// always the value to catch, the two others any other value (alike or not), on one of four
// flight patterns. Each item stands alone in its menu on the game; its flight ends with its
// removal, and a caught item shrinks away. The game judges the taps itself.
class FlyingWaves {
public:
    static constexpr int kPerWave = 3;
    static constexpr float kWaveSeconds = 4;
    static constexpr float kFlightSeconds = 5.5f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr int kItemZ = 255;

    // What differs between the games.
    struct Profile {
        // Names the game in the log line of a wave that never drew a fitting value.
        std::string name;
        // The visible area the flights are laid out on.
        engine::Size area;
        // The values of the items other than the target run from 1 to this; read at every wave.
        std::function<int()> highest;
        // The game's button for a value, with its tap handler; the waves add its wings.
        std::function<MenuItemSpriteScale*(int value)> makeItem;
    };
    FlyingWaves(engine::Node* game, Profile profile);
    FlyingWaves(const FlyingWaves&) = delete;
    FlyingWaves& operator=(const FlyingWaves&) = delete;

    // The flapping "wings" of every item, from the frames "wing-1.png" and "wing-2.png" of the
    // sprite-frame cache.
    static void addWingsAnimation();

    // A wave every 4 s for this target, the first one at once.
    void start(int target);
    // One wave of three items.
    void fly();
    // The game is won: every item in play shrinks away, and no further wave starts.
    void finish();
    // The item leaves play at once, shrinks to nothing and then leaves the game.
    void shrinkAway(MenuItemSpriteScale* item);
    // Takes the item out of play and its menu off the game: the end of every flight and shrink.
    void removeMenuItem(engine::Node* item);
    // Forgets every item in play (the game leaves).
    void clear();

    bool inPlay(const engine::Node* item) const;
    // The items in play, in the order they were launched.
    std::vector<MenuItemSpriteScale*> items() const;
    int target() const { return target_; }

private:
    // Where a flight pattern takes the three items.
    struct Flight {
        engine::Vec2 from[kPerWave];
        engine::Vec2 to[kPerWave];
        float height;
    };
    // Flight pattern 0 to 3 over an area.
    static Flight flight(unsigned pattern, const engine::Size& area);
    std::vector<int> waveValues() const;
    int drawValue() const;
    void addWings(MenuItemSpriteScale* item) const;
    void dropFromPlay(const engine::Node* item);

    engine::Node* game_;
    Profile profile_;
    int target_ = 1;
    std::vector<engine::RefPtr<MenuItemSpriteScale>> items_;
};
