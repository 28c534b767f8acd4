#include "sets/home/Nilka_Games.h"

#include "sets/home/Nilka_Game1.h"
#include "sets/home/Nilka_Game10.h"
#include "sets/home/Nilka_Game2.h"
#include "shell/GameFrame.h"
#include "shell/GameTable.h"

const GameTable& Nilka_Games::table() {
    static const GameTable games{
        {1, &GameTable::make<Nilka_Game1>},
        {2, &GameTable::make<Nilka_Game2>},
        {10, &GameTable::make<Nilka_Game10>},
    };
    return games;
}

const GameFrameProfile& Nilka_Games::frame() {
    static const GameFrameProfile home{SetId::Home, 0};
    return home;
}
