#include "sets/party/PartyGamesCatalog.h"

#include <vector>

#include "sets/party/games/Talo_Game_Biggest_Smallest.h"
#include "shell/SetRegistry.h"

namespace {

constexpr char kSetWord[] = "Talo";

struct Row {
    int game;
    engine::Scene* (*scene)();
};

// One row per party game, by id.
const std::vector<Row>& games() {
    static const std::vector<Row> rows = {
        {Talo_Game_Biggest_Smallest::kGameId, &Talo_Game_Biggest_Smallest::scene},
    };
    return rows;
}

}  // namespace

void PartyGamesCatalog::registerAll() {
    for (const Row& row : games()) SetRegistry::registerGameScene(kSetWord, row.game, row.scene);
}
