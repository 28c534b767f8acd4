#include "sets/home/Nilka_Games.h"

#include "shell/GameTable.h"

const GameTable& Nilka_Games::table() {
    static const GameTable games{};
    return games;
}
