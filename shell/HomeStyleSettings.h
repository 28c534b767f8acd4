#pragma once
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "shell/SetServices.h"
#include "shell/SettingsGrid.h"

namespace engine {
class Label;
class Layer;
class Sprite;
}  // namespace engine

// What one set's screen differs in, besides the places of its pictures.
struct HomeStyleSet {
    SetId set;
    // The set's word: its keys begin with it, and it names the set's title menu.
    std::string word;
    int games;
    // cells[r][c] is the game in row r (top first) and column c (left first), 0 for an empty cell.
    std::vector<std::vector<int>> cells;
    std::string tapSound;
    std::string music;
    bool musicVolumesOnShow;
    // What a refused tap shows.
    void (*showMessage)();
};

// The settings screen of the home, cooking and colouring sets: six columns 156 apart about the
// middle line and three rows 152 apart, every place widened by a small layout factor, over the
// set's "setting_bg.png" with the hint, the overlay and the two children at the top. The back
// button and the back key both leave it.
class HomeStyleSettings : public SettingsGrid {
public:
    static constexpr float kLayoutFactor = 1.005f;

protected:
    // The switches of the set's games, "<word>_options_1" on.
    static GameSwitches switchesOf(const HomeStyleSet& set);
    // Half the window over the inner scale. The inner layer's margin is not taken off, so on a
    // window wider than the design the whole screen sits that margin right of the middle.
    static float middle(SetId set);

    void build(const HomeStyleSet& set);

    // The background centred on the middle line, in design units under the tiles.
    engine::Sprite* addBackground();
    // Where the background stands; null until it is added.
    engine::Layer* designLayer() const { return designLayer_; }
    // The hint of the set's table on the background above the tiles, on one line or in a box
    // half the background wide.
    engine::Label* addHintLine(engine::Sprite* background, const engine::Vec2& at) const;
    engine::Label* addHintBox(engine::Sprite* background, const engine::Vec2& at) const;
    static void addOverlay(engine::Sprite* background, float y);
    static engine::Sprite* addBoy(engine::Sprite* background, const engine::Vec2& at, float scale);
    // The girl rides on the boy, at x in his own units, so she takes his scale.
    static void addGirl(engine::Sprite* boy, float x);
    // The two with the girl's middle this many design units right of the boy's.
    static void addBoyAndGirl(engine::Sprite* background, const engine::Vec2& at, float scale, float girlGap);

private:
    static SettingsGridProfile profileFor(const HomeStyleSet& set);
    engine::Label* addHint(engine::Sprite* background, engine::Label* hint, const engine::Vec2& at) const;
    std::string hintText() const;

    SetId set_ = SetId::Home;
    engine::Layer* designLayer_ = nullptr;
};
