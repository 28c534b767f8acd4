/*
 * Holds a table that pairs each party game's id with the function that builds its scene, and feeds
 * it row by row to the shell's registry. Only function pointers are stored, so registering builds
 * no game. A game is added by including its header and giving it a row.
 */
#include "sets/party/PartyGamesCatalog.h"

#include <vector>

#include "sets/party/games/Talo_Game_Biggest_Smallest.h"
#include "sets/party/games/Talo_Game_Cut_Fruit.h"
#include "sets/party/games/Talo_Game_Give_Balloon.h"
#include "sets/party/games/Talo_Game_Give_Prop.h"
#include "sets/party/games/Talo_Game_Happy_Birthday.h"
#include "sets/party/games/Talo_Game_Hats.h"
#include "sets/party/games/Talo_Game_How_Many.h"
#include "sets/party/games/Talo_Game_How_Old.h"
#include "sets/party/games/Talo_Game_Memory.h"
#include "sets/party/games/Talo_Game_Music.h"
#include "sets/party/games/Talo_Game_Put_Candles.h"
#include "sets/party/games/Talo_Game_Put_Number.h"
#include "sets/party/games/Talo_Game_Similar_Gifts.h"
#include "sets/party/games/Talo_Game_Sort_Candies.h"
#include "sets/party/games/Talo_Game_Sort_Fruit.h"
#include "sets/party/games/Talo_Game_Take_Picture.h"
#include "sets/party/games/Talo_Game_Touch_Balloons.h"
#include "sets/party/games/Talo_Game_Youngest_Oldest.h"
#include "shell/SetRegistry.h"

namespace {

// The play chain in Talo_MainMenu is set up with this same word, so the two have to change
// together.
constexpr char kSetWord[] = "Talo";

// The scene member is a plain function pointer, so a game's scene function must be static and take
// no arguments.
struct Row {
    int game;
    engine::Scene* (*scene)();
};

// One row per party game, by id.
const std::vector<Row>& games() {
    // Built on the first call and kept from then on, which makes the returned reference valid for
    // the rest of the run. Ids come from the game classes themselves, so a row's place in the list
    // does not decide its number. The eighteen rows match the range of 1 to 18 used by the set's
    // overlay and switches.
    static const std::vector<Row> rows = {
        {Talo_Game_Biggest_Smallest::kGameId, &Talo_Game_Biggest_Smallest::scene},
        {Talo_Game_How_Old::kGameId, &Talo_Game_How_Old::scene},
        {Talo_Game_Touch_Balloons::kGameId, &Talo_Game_Touch_Balloons::scene},
        {Talo_Game_Similar_Gifts::kGameId, &Talo_Game_Similar_Gifts::scene},
        {Talo_Game_Hats::kGameId, &Talo_Game_Hats::scene},
        {Talo_Game_Give_Balloon::kGameId, &Talo_Game_Give_Balloon::scene},
        {Talo_Game_Put_Candles::kGameId, &Talo_Game_Put_Candles::scene},
        {Talo_Game_How_Many::kGameId, &Talo_Game_How_Many::scene},
        {Talo_Game_Happy_Birthday::kGameId, &Talo_Game_Happy_Birthday::scene},
        {Talo_Game_Put_Number::kGameId, &Talo_Game_Put_Number::scene},
        {Talo_Game_Sort_Candies::kGameId, &Talo_Game_Sort_Candies::scene},
        {Talo_Game_Give_Prop::kGameId, &Talo_Game_Give_Prop::scene},
        {Talo_Game_Take_Picture::kGameId, &Talo_Game_Take_Picture::scene},
        {Talo_Game_Youngest_Oldest::kGameId, &Talo_Game_Youngest_Oldest::scene},
        {Talo_Game_Sort_Fruit::kGameId, &Talo_Game_Sort_Fruit::scene},
        {Talo_Game_Cut_Fruit::kGameId, &Talo_Game_Cut_Fruit::scene},
        {Talo_Game_Music::kGameId, &Talo_Game_Music::scene},
        {Talo_Game_Memory::kGameId, &Talo_Game_Memory::scene},
    };
    return rows;
}

}  // namespace

void PartyGamesCatalog::registerAll() {
    for (const Row& row : games()) SetRegistry::registerGameScene(kSetWord, row.game, row.scene);
}
