#include "sets/colouring/Dravo_Games.h"

#include "shell/GameTable.h"

const GameTable& Dravo_Games::table() {
    static const GameTable games{};
    return games;
}
