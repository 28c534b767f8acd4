#include "sets/cooking/Orvi_Games.h"

#include "shell/GameTable.h"

const GameTable& Orvi_Games::table() {
    static const GameTable games{};
    return games;
}
