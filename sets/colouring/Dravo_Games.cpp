/*
 * Gathers what the set's games have in common: the table that makes a game from its number, the
 * shared frame, and the settings for tap games and line games. Each is a function-local static,
 * built at its first use and then shared, and both kinds of settings take the frame from frame().
 * The active colour isn't stored in them; they hold a function that asks the play layer whenever
 * it is called.
 */
#include "sets/colouring/Dravo_Games.h"

#include "sets/colouring/Dravo_Game1.h"
#include "sets/colouring/Dravo_Game10.h"
#include "sets/colouring/Dravo_Game11.h"
#include "sets/colouring/Dravo_Game12.h"
#include "sets/colouring/Dravo_Game13.h"
#include "sets/colouring/Dravo_Game14.h"
#include "sets/colouring/Dravo_Game15.h"
#include "sets/colouring/Dravo_Game16.h"
#include "sets/colouring/Dravo_Game17.h"
#include "sets/colouring/Dravo_Game18.h"
#include "sets/colouring/Dravo_Game2.h"
#include "sets/colouring/Dravo_Game3.h"
#include "sets/colouring/Dravo_Game4.h"
#include "sets/colouring/Dravo_Game5.h"
#include "sets/colouring/Dravo_Game6.h"
#include "sets/colouring/Dravo_Game7.h"
#include "sets/colouring/Dravo_Game8.h"
#include "sets/colouring/Dravo_Game9.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_ItemChoice.h"
#include "sets/colouring/Dravo_ItemChoice18.h"
#include "engine/Sprite.h"
#include "shell/ColouringTapGame.h"
#include "shell/GameTable.h"
#include "shell/LinePairsGame.h"

namespace {

const engine::Vec2 kBoardAt{576, 480};

// Binds the tap to ColouringTapGame::answer. That method is virtual, so a game that overrides it,
// as Dravo_Game12 does, receives the taps of its items without a factory of its own.
AnswerItem* makeItem(engine::Node* normal, engine::Node* selected, ColouringTapGame* game) {
    return Dravo_ItemChoice::itemWithSprites(normal, selected, game, &ColouringTapGame::answer);
}

// Outside a colouring play layer (logged by the lookup) the first crayon's.
engine::Color3B activeColour(engine::Node* game) {
    // The result is null when no such layer is found, so it must be tested before use.
    Dravo_GameLayer* layer = PlayLayer::of<Dravo_GameLayer>(game);
    return layer ? layer->getActiveColor() : Dravo_GameLayer::kColours[0];
}

}  // namespace

// Each entry instantiates make for one game class, which is why every game's header is included
// above. A new game needs both its include and its entry here.
const GameTable& Dravo_Games::table() {
    static const GameTable games{
        {1, &GameTable::make<Dravo_Game1>}, {2, &GameTable::make<Dravo_Game2>}, {3, &GameTable::make<Dravo_Game3>},
        {4, &GameTable::make<Dravo_Game4>}, {5, &GameTable::make<Dravo_Game5>}, {6, &GameTable::make<Dravo_Game6>},
        {7, &GameTable::make<Dravo_Game7>}, {8, &GameTable::make<Dravo_Game8>}, {9, &GameTable::make<Dravo_Game9>},
        {10, &GameTable::make<Dravo_Game10>}, {11, &GameTable::make<Dravo_Game11>}, {12, &GameTable::make<Dravo_Game12>},
        {13, &GameTable::make<Dravo_Game13>}, {14, &GameTable::make<Dravo_Game14>}, {15, &GameTable::make<Dravo_Game15>},
        {16, &GameTable::make<Dravo_Game16>}, {17, &GameTable::make<Dravo_Game17>}, {18, &GameTable::make<Dravo_Game18>},
    };
    return games;
}

const GameFrameProfile& Dravo_Games::frame() {
    static const GameFrameProfile colouring{SetId::Colouring, 0};
    return colouring;
}

const ColouringTapProfile& Dravo_Games::taps() {
    // The lambda adapts the argument: activeColour takes any engine::Node, while this profile
    // passes a ColouringTapGame.
    static const ColouringTapProfile colouring{
        frame(), &makeItem, [](ColouringTapGame* game) { return activeColour(game); }};
    return colouring;
}

const LinePairsSet& Dravo_Games::lines() {
    // The item lambda states LineItem* as its return type, so the set's own item class stays
    // hidden from the shared line game. The positions 324, 576 and 828 lie 252 apart, centred on
    // the board's x.
    static const LinePairsSet colouring{
        frame(),
        [](const std::string& picture) -> LineItem* { return Dravo_ItemChoice18::itemWithSpriteFrameName1(picture); },
        &activeColour,
        {324, 576, 828},
        LinePairsSet::Cancel::OffEveryItem,
    };
    return colouring;
}

engine::Sprite* Dravo_Games::addBoard(engine::Node* game) {
    // At z 0 the board stays behind whatever a game adds at a higher z, such as the 255 game 14
    // uses. Its centre and that game's row share y = 480, so moving one means moving the other.
    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("bg-little.png");
    board->setPosition(kBoardAt);
    game->addChild(board, 0);
    return board;
}
