#pragma once
#include <initializer_list>
#include <map>

#include "engine/Ref.h"

namespace engine {
class Node;
}

// One set's games by number: the game host builds game n from it, and the play chain offers only
// the games it holds. Each set keeps one table; each game adds its row.
class GameTable {
public:
    using Factory = engine::Node* (*)();
    struct Entry {
        int number;
        Factory make;
    };

    // The row of a game made by its static create().
    template <class Game>
    static engine::Node* make() {
        return Game::create();
    }
    // The row of a game that has no create(): the table constructs it.
    template <class Game>
    static engine::Node* construct() {
        return engine::makeAutoreleased<Game>();
    }

    GameTable(std::initializer_list<Entry> entries);

    bool has(int number) const;
    // A new game, owned by nobody until it is added; null when the table has no such game.
    engine::Node* create(int number) const;

private:
    std::map<int, Factory> games_;
};
