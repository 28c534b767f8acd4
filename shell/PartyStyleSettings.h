#pragma once
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "shell/SetServices.h"
#include "shell/SetSettingsGrid.h"

namespace engine {
class Node;
}

// What one screen differs in, besides the places of its pictures.
struct PartyStyleSet {
    SetId set;
    // The word its title menu is registered under.
    const char* titleMenu;
    GameSwitches switches;
    // cells[r][c] is the game in row r (top first) and column c (left first), 0 for an empty cell.
    std::vector<std::vector<int>> cells;
    // How far the top row stands above the background's middle.
    float topRowRise;
    // How far the veil stands above the tile's middle.
    float veilRise;
    const char* musicSwitch;
    const char* music;
};

// The settings screens of the party set and of the two numbers menus: six columns and three
// rows 156 apart on "bg_Intro.png", in the background's own units, with the hint, the overlay
// and the two children above them. Every tile has the one handler that reads its game from the
// tile's tag; taps and leaving click. The back key is not taken.
class PartyStyleSettings : public SetSettingsGrid {
protected:
    void build(const PartyStyleSet& set);

    // The background the grid was laid out for, in its place.
    engine::Sprite* addBackground();

    engine::Node* tileHolder() const override;
    TileAction tileAction(int game) const override;

private:
    static SettingsGridProfile profileFor(const PartyStyleSet& set, const engine::Size& background);

    engine::RefPtr<engine::Sprite> background_;
};
