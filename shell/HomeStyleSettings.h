#pragma once
#include <string>
#include <vector>

#include "shell/SetServices.h"
#include "shell/SetSettingsGrid.h"

namespace engine {
class Sprite;
}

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
class HomeStyleSettings : public SetSettingsGrid {
public:
    static constexpr float kLayoutFactor = 1.005f;

protected:
    // The switches of the set's games, "<word>_options_1" on.
    static GameSwitches switchesOf(const HomeStyleSet& set);

    void build(const HomeStyleSet& set);

    // The background centred on the middle line, in design units under the tiles.
    engine::Sprite* addBackground();
    // The overlay, a little wider than its picture.
    static void addOverlay(engine::Sprite* background, float y);

private:
    static SettingsGridProfile profileFor(const HomeStyleSet& set);
};
