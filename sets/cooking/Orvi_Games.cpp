#include "sets/cooking/Orvi_Games.h"

#include "shell/GameFrame.h"
#include "shell/GameTable.h"

const GameTable& Orvi_Games::table() {
    static const GameTable games{};
    return games;
}

const GameFrameProfile& Orvi_Games::frame() {
    static const GameFrameProfile cooking{SetId::Cooking, 0};
    return cooking;
}
