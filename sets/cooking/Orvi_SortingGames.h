#pragma once

struct Orvi_SortingRow;

// The cooking set's sorting games and its fruit pop, one row each: games 9, 10, 12, 13, 15, 17
// and 18.
class Orvi_SortingGames {
public:
    // The row of one of those games.
    static const Orvi_SortingRow& row(int game);
};
