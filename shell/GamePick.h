#pragma once

class GameSwitches;
class GameTable;

// The draw of the next game of a play chain: a game that is switched on and built, never the
// last one unless it is the only one. With every switch off each game counts as on, and the
// draw again is bounded, so a damaged store or a stuck random stream cannot hang the chain.
class GamePick {
public:
    // A number from the switches' range. While none of the games switched on is built yet, the
    // pick is made among the games switched on, and the host of that number stays empty.
    static int next(const GameSwitches& switches, const GameTable& games, int last);
};
