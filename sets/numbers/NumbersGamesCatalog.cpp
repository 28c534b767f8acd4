#include "sets/numbers/NumbersGamesCatalog.h"

#include <vector>

#include "sets/numbers/games/Sulo_Game_Bigger_Smaller.h"
#include "sets/numbers/games/Sulo_Game_Trace_Number.h"
#include "sets/numbers/games/Sulo_Game_Trace_Shape.h"
#include "shell/SetRegistry.h"

namespace {

constexpr char kSetWord[] = "Sulo";

struct Row {
    int game;
    engine::Scene* (*scene)();
};

// One row per numbers game, by id; both title menus' games are under the one set word.
const std::vector<Row>& games() {
    static const std::vector<Row> rows = {
        {Sulo_Game_Trace_Number::kGameId, &Sulo_Game_Trace_Number::scene},
        {Sulo_Game_Bigger_Smaller::kGameId, &Sulo_Game_Bigger_Smaller::scene},
        {Sulo_Game_Trace_Shape::kGameId, &Sulo_Game_Trace_Shape::scene},
    };
    return rows;
}

}  // namespace

void NumbersGamesCatalog::registerAll() {
    for (const Row& row : games()) SetRegistry::registerGameScene(kSetWord, row.game, row.scene);
}
