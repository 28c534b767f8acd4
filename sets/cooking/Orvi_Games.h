#pragma once

class GameTable;

// The cooking set's games by number, 18 in all when every one is built.
class Orvi_Games {
public:
    static const GameTable& table();
};
