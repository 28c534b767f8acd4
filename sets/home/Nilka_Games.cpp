/*
 * Holds what the home games share: the table that creates a game from its number, the frame
 * profile that their constructors pass on, the age setting and the random draw. The table and the
 * profile are built at the first call and kept, so callers get a reference to the same object each
 * time.
 */
#include "sets/home/Nilka_Games.h"

#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "sets/home/Nilka_Game1.h"
#include "sets/home/Nilka_Game10.h"
#include "sets/home/Nilka_Game11.h"
#include "sets/home/Nilka_Game12.h"
#include "sets/home/Nilka_Game13.h"
#include "sets/home/Nilka_Game14.h"
#include "sets/home/Nilka_Game15.h"
#include "sets/home/Nilka_Game16.h"
#include "sets/home/Nilka_Game2.h"
#include "sets/home/Nilka_Game3.h"
#include "sets/home/Nilka_Game4.h"
#include "sets/home/Nilka_Game5.h"
#include "sets/home/Nilka_Game6.h"
#include "sets/home/Nilka_Game7.h"
#include "sets/home/Nilka_Game8.h"
#include "sets/home/Nilka_Game9.h"
#include "sets/home/Nilka_Settings.h"
#include "shell/GameFrame.h"
#include "shell/GameTable.h"
#include "shell/Remainder.h"

// The number is the key by which a game is found, so a new game needs its include above and a row
// here.
const GameTable& Nilka_Games::table() {
    static const GameTable games{
        {1, &GameTable::make<Nilka_Game1>},
        {2, &GameTable::make<Nilka_Game2>},
        {3, &GameTable::make<Nilka_Game3>},
        {4, &GameTable::make<Nilka_Game4>},
        {5, &GameTable::make<Nilka_Game5>},
        {6, &GameTable::make<Nilka_Game6>},
        {7, &GameTable::make<Nilka_Game7>},
        {8, &GameTable::make<Nilka_Game8>},
        {9, &GameTable::make<Nilka_Game9>},
        {10, &GameTable::make<Nilka_Game10>},
        {11, &GameTable::make<Nilka_Game11>},
        {12, &GameTable::make<Nilka_Game12>},
        {13, &GameTable::make<Nilka_Game13>},
        {14, &GameTable::construct<Nilka_Game14>},
        {15, &GameTable::make<Nilka_Game15>},
        {16, &GameTable::make<Nilka_Game16>},
    };
    return games;
}

const GameFrameProfile& Nilka_Games::frame() {
    static const GameFrameProfile home{SetId::Home, 0};
    return home;
}

// Read from the store at each call and not kept. A game that asks once in onEnter and holds the
// answer keeps one layout even if the setting changes.
bool Nilka_Games::easy() { return engine::KeyValueStore::shared().getBool(Nilka_Settings::kEasyModeKey); }

// The games count on a result from 0 to range - 1: they use it directly as an index, or add 1, as
// draw(11) + 1 for an hour from 1 to 11.
int Nilka_Games::draw(int range) { return Remainder::of(engine::Random::arc4random(), range); }
