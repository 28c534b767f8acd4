/*
 * Maps game numbers to factories and runs one at each create.
 */
#include "shell/GameTable.h"

GameTable::GameTable(std::initializer_list<Entry> entries) {
    // A row without a factory is skipped, so has() denies it; a repeated number keeps the later
    // row.
    for (const Entry& e : entries)
        if (e.make) games_[e.number] = e.make;
}

bool GameTable::has(int number) const { return games_.count(number) > 0; }

engine::Node* GameTable::create(int number) const {
    auto it = games_.find(number);
    return it == games_.end() ? nullptr : it->second();
}
