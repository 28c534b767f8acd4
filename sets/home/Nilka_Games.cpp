#include "sets/home/Nilka_Games.h"

#include "shell/GameFrame.h"
#include "shell/GameTable.h"

const GameTable& Nilka_Games::table() {
    static const GameTable games{};
    return games;
}

const GameFrameProfile& Nilka_Games::frame() {
    static const GameFrameProfile home{SetId::Home, 0};
    return home;
}
