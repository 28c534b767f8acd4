#include "sets/numbers/NumbersGamesCatalog.h"

#include <vector>

#include "shell/SetRegistry.h"

namespace engine {
class Scene;
}

namespace {

constexpr char kSetWord[] = "Sulo";

struct Row {
    int game;
    engine::Scene* (*scene)();
};

// One row per numbers game, by id; both title menus' games are under the one set word.
const std::vector<Row>& games() {
    static const std::vector<Row> rows = {};
    return rows;
}

}  // namespace

void NumbersGamesCatalog::registerAll() {
    for (const Row& row : games()) SetRegistry::registerGameScene(kSetWord, row.game, row.scene);
}
