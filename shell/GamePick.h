#pragma once
#include <vector>

class GameSwitches;

// The draw of the next game of a play chain: a game that is switched on, never the last one
// unless it is the only one. With every switch off each game counts as on, and the draw again is
// bounded, so a damaged store or a stuck random stream cannot hang the chain.
// A draw is the first number of the switches' range plus arc4random() modulo its length.
class GamePick {
public:
    // A number from the switches' range, among the games switched on.
    static int next(const GameSwitches& switches, int last);

    // The games of the range switched on; every game of the range when none is (one log line).
    static std::vector<int> switchedOn(const GameSwitches& switches);
    // One of the candidates (numbers of the switches' range, at least one): the only one
    // without a draw, otherwise drawn again while it is not a candidate or equals last.
    static int among(const std::vector<int>& candidates, const GameSwitches& switches, int last);

private:
    static int draw(const GameSwitches& switches);
};
