#pragma once

class GameTable;

// The home set's games by number, 16 in all when every one is built.
class Nilka_Games {
public:
    static const GameTable& table();
};
