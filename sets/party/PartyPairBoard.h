#pragma once
#include <functional>
#include <vector>

#include "engine/Geometry.h"

class MenuItemSpriteScale;
class OverlayGame;
class PairTurns;

// The board of the party's pair games: six values, each on two of twelve cards in three rows of
// four and never twice in one row, laid out row by row from the top left.
class PartyPairBoard {
public:
    static constexpr int kPairs = 6;
    static constexpr int kPerRow = 4;
    static constexpr int kCards = 2 * kPairs;
    static constexpr float kColumnStep = 160;
    static constexpr float kRowStep = 165;

    // Six different values, each arc4random() % range + 1, the first four in the top row, the
    // last two and the first two in the middle one, the other four in the bottom one, each on a
    // free place of its row drawn by place(). The values by card, top row first.
    static std::vector<int> deal(int range, const std::function<int()>& place);
    // Where card k stands: 160 apart from (W/2 − 240, H − 200) rightwards, rows 165 apart
    // downwards, the corner cut to whole numbers.
    static engine::Vec2 place(int k, const engine::Size& visible);
    // A card of each value from makeCard, at its place, alone in a menu at the game's origin and
    // handed to the turns in board order; each card logs its index and its column less one.
    static void lay(OverlayGame* game, PairTurns& turns, const std::vector<int>& values,
                    const std::function<MenuItemSpriteScale*(int value)>& makeCard);
};
