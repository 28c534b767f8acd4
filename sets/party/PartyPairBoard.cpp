/*
 * Deals the values of the pair games and turns them into cards on the board. The list from deal()
 * goes to lay(), where a value's index decides its place.
 */
#include "sets/party/PartyPairBoard.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "shell/OverlayGame.h"
#include "shell/PairDeal.h"
#include "shell/PairTurns.h"

namespace {
constexpr float kLeftOfMiddle = 240;
constexpr float kBelowTop = 200;
}  // namespace

// The values are all different, so range must be at least kPairs.
std::vector<int> PartyPairBoard::deal(int range, const std::function<int()>& place) {
    return PairDeal::inRows(PairDeal::pictures(kPairs, 1, range), kPerRow, place);
}

engine::Vec2 PartyPairBoard::place(int k, const engine::Size& visible) {
    const float x0 = static_cast<float>(static_cast<int>(visible.width / 2 - kLeftOfMiddle));
    const float y0 = static_cast<float>(static_cast<int>(visible.height - kBelowTop));
    // Remainder gives the column, division the row. On a visible area of 1024 by 768, card 6 is in
    // column 2 of row 1 and stands at (592, 403).
    return engine::Vec2(x0 + kColumnStep * static_cast<float>(k % kPerRow),
                        y0 - kRowStep * static_cast<float>(k / kPerRow));
}

void PartyPairBoard::lay(OverlayGame* game, PairTurns& turns, const std::vector<int>& values,
                         const std::function<MenuItemSpriteScale*(int value)>& makeCard) {
    for (size_t k = 0; k < values.size(); ++k) {
        const int index = static_cast<int>(k);
        MenuItemSpriteScale* card = makeCard(values[k]);
        card->setPosition(place(index, game->visibleSize()));
        turns.add(card, values[k]);
        // With its menu at the origin, the card's position counts directly in the game's
        // coordinates.
        engine::Menu* menu = engine::Menu::create({card});
        menu->setPosition(0, 0);
        game->addChild(menu);
        engine::log("COLOR %i : %i", index, index % kPerRow - 1);
    }
}
