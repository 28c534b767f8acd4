#pragma once
#include <string>

#include "engine/Geometry.h"
#include "shell/SetServices.h"
#include "shell/SettingsGrid.h"

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine

// A settings grid of one set over a background picture in design units, with the set's hint,
// the overlay and the two children on that background.
class SetSettingsGrid : public SettingsGrid {
protected:
    // Half the window over the set's inner scale. The inner layer's margin is not taken off, so
    // on a window wider than the design the whole screen sits that margin right of the middle.
    static float middle(SetId set);

    // What the set's services give the grid: the inner layer's place, the tiles' words outside
    // English and their font, refreshed every frame.
    static SettingsGridProfile servicesProfile(SetId set, GameSwitches switches);

    void build(SetId set, SettingsGridProfile profile);

    // Stands the background on the middle line in a layer of design units under the tiles.
    engine::Sprite* placeBackground(engine::Sprite* background);
    // Where the background stands; null until it is placed.
    engine::Layer* designLayer() const { return designLayer_; }
    // The hint of the set's table on the background above the tiles, on one line or in a box
    // half the background wide.
    engine::Label* addHintLine(engine::Sprite* background, const engine::Vec2& at) const;
    engine::Label* addHintBox(engine::Sprite* background, const engine::Vec2& at) const;
    static engine::Sprite* addOverlay(engine::Sprite* background, float y);
    static engine::Sprite* addBoy(engine::Sprite* background, const engine::Vec2& at, float scale, int z = 0);
    // The girl rides on the boy, at x in his own units, so she takes his scale.
    static void addGirl(engine::Sprite* boy, float x);
    // The two with the girl's middle this many design units right of the boy's.
    static void addBoyAndGirl(engine::Sprite* background, const engine::Vec2& at, float scale, float girlGap,
                              int z = 0);

private:
    engine::Label* addHint(engine::Sprite* background, engine::Label* hint, const engine::Vec2& at) const;
    std::string hintText() const;

    SetId set_ = SetId::Home;
    engine::Layer* designLayer_ = nullptr;
};
