/*
 * Checks that the catalogue offers five of the party set's games under the right ids. After
 * registerAll, each table row gets the scene for its id from SetRegistry and looks in it for two
 * tagged children: the game, whose class and id must match the row, and the party overlay.
 */
#include <string>

#include "engine/Scene.h"
#include "sets/SetCatalog.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/games/Talo_Game_How_Many.h"
#include "sets/party/games/Talo_Game_How_Old.h"
#include "sets/party/games/Talo_Game_Take_Picture.h"
#include "sets/party/games/Talo_Game_Touch_Balloons.h"
#include "sets/party/games/Talo_Game_Youngest_Oldest.h"
#include "shell/OverlayHarness.h"
#include "shell/SetRegistry.h"

namespace {

struct GameRow {
    int id;
    const char* name;
    // Points at an instance of is<>, so rows of one plain struct can each test for a different
    // class.
    bool (*isTheGame)(engine::Node* layer);
};

template <class Game>
bool is(engine::Node* layer) {
    return dynamic_cast<Game*>(layer) != nullptr;
}

class PartyTapGamesCatalog : public testing_support::OverlayHarness {};

TEST_F(PartyTapGamesCatalog, TheTappingAndCountingGamesAreOfferedUnderTheirIdsUnderThePartyOverlay) {
    SetCatalog::registerAll();
    const GameRow rows[] = {
        {2, "how old", &is<Talo_Game_How_Old>},
        {3, "balloons", &is<Talo_Game_Touch_Balloons>},
        {8, "how many", &is<Talo_Game_How_Many>},
        {13, "photo booth", &is<Talo_Game_Take_Picture>},
        {14, "oldest and youngest", &is<Talo_Game_Youngest_Oldest>},
    };
    for (const GameRow& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(SetRegistry::hasGameScene("Talo", r.id));
        engine::Scene* scene = SetRegistry::gameScene("Talo", r.id);
        ASSERT_NE(scene, nullptr);
        auto* game = dynamic_cast<OverlayGame*>(scene->getChildByTag(OverlayGame::kTag));
        // A failed cast stops the test here, since the checks below use the pointer.
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(r.isTheGame(game));
        EXPECT_EQ(game->getGameId(), r.id);
        EXPECT_NE(dynamic_cast<Talo_Game*>(scene->getChildByTag(GameOverlay::kTag)), nullptr);
    }
}

}  // namespace
