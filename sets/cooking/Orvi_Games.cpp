#include "sets/cooking/Orvi_Games.h"

#include "engine/Random.h"
#include "sets/cooking/Orvi_Game1.h"
#include "sets/cooking/Orvi_Game11.h"
#include "sets/cooking/Orvi_Game16.h"
#include "sets/cooking/Orvi_Game2.h"
#include "sets/cooking/Orvi_Game4.h"
#include "sets/cooking/Orvi_Game5.h"
#include "shell/GameFrame.h"
#include "shell/GameTable.h"
#include "shell/Remainder.h"

const GameTable& Orvi_Games::table() {
    static const GameTable games{
        {1, &GameTable::make<Orvi_Game1>},   {2, &GameTable::make<Orvi_Game2>}, {4, &GameTable::make<Orvi_Game4>},
        {5, &GameTable::make<Orvi_Game5>},   {11, &GameTable::make<Orvi_Game11>}, {16, &GameTable::make<Orvi_Game16>},
    };
    return games;
}

const GameFrameProfile& Orvi_Games::frame() {
    static const GameFrameProfile cooking{SetId::Cooking, 0};
    return cooking;
}

int Orvi_Games::draw(int range) { return Remainder::of(engine::Random::arc4random(), range); }
