#pragma once

class GameTable;

// The colouring set's games by number, 18 in all when every one is built.
class Dravo_Games {
public:
    static const GameTable& table();
};
