/*
 * Turns a game number into a new game node and holds what the cooking games have in common: their
 * frame, their line settings and their random draw. The table, frame and line settings are local
 * statics, built on the first call and handed out by const reference, so callers share one copy.
 * The line settings are built on the frame, and the host profile points at the table.
 */
#include "sets/cooking/Orvi_Games.h"

#include <string>

#include "engine/Color.h"
#include "engine/Random.h"
#include "sets/cooking/Orvi_Game1.h"
#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game11.h"
#include "sets/cooking/Orvi_Game12.h"
#include "sets/cooking/Orvi_Game13.h"
#include "sets/cooking/Orvi_Game14.h"
#include "sets/cooking/Orvi_Game15.h"
#include "sets/cooking/Orvi_Game16.h"
#include "sets/cooking/Orvi_Game17.h"
#include "sets/cooking/Orvi_Game18.h"
#include "sets/cooking/Orvi_Game2.h"
#include "sets/cooking/Orvi_Game3.h"
#include "sets/cooking/Orvi_Game4.h"
#include "sets/cooking/Orvi_Game5.h"
#include "sets/cooking/Orvi_Game6.h"
#include "sets/cooking/Orvi_Game7.h"
#include "sets/cooking/Orvi_Game8.h"
#include "sets/cooking/Orvi_Game9.h"
#include "sets/cooking/Orvi_ItemChoice18.h"
#include "shell/GameFrame.h"
#include "shell/GameTable.h"
#include "shell/LinePairsGame.h"
#include "shell/Remainder.h"

namespace {

// The row of a game that has no create(): the host constructs it itself.
template <class Game>
engine::Node* constructed() {
    // Calls the default constructor directly, so the game must have a public one.
    return engine::makeAutoreleased<Game>();
}

}  // namespace

const GameTable& Orvi_Games::table() {
    // Games 6 and 7 declare no create(), so they go through constructed(). The others use
    // GameTable::make.
    static const GameTable games{
        {1, &GameTable::make<Orvi_Game1>},   {2, &GameTable::make<Orvi_Game2>},   {3, &GameTable::make<Orvi_Game3>},
        {4, &GameTable::make<Orvi_Game4>},   {5, &GameTable::make<Orvi_Game5>},   {6, &constructed<Orvi_Game6>},
        {7, &constructed<Orvi_Game7>},       {8, &GameTable::make<Orvi_Game8>},   {9, &GameTable::make<Orvi_Game9>},
        {10, &GameTable::make<Orvi_Game10>}, {11, &GameTable::make<Orvi_Game11>}, {12, &GameTable::make<Orvi_Game12>},
        {13, &GameTable::make<Orvi_Game13>}, {14, &GameTable::make<Orvi_Game14>}, {15, &GameTable::make<Orvi_Game15>},
        {16, &GameTable::make<Orvi_Game16>}, {17, &GameTable::make<Orvi_Game17>}, {18, &GameTable::make<Orvi_Game18>},
    };
    return games;
}

const GameFrameProfile& Orvi_Games::frame() {
    static const GameFrameProfile cooking{SetId::Cooking, 0};
    return cooking;
}

const LinePairsSet& Orvi_Games::lines() {
    static const LinePairsSet cooking{
        frame(),
        [](const std::string& picture) -> LineItem* { return Orvi_ItemChoice18::itemWithSpriteFrameName1(picture); },
        [](engine::Node*) { return engine::Color3B(255, 0, 0); },
        {376, 576, 776},
        LinePairsSet::Cancel::ReleaseWhereItWas,
    };
    return cooking;
}

// The range must be above zero, since [0, 0) holds no number. A random 20 with range 6 gives 2;
// callers whose pictures are numbered from 1 add 1 to the result.
int Orvi_Games::draw(int range) { return Remainder::of(engine::Random::arc4random(), range); }
