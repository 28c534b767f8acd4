/*
 * Supplies the data that turns the shared PartySortingGame into the candy game: places, picture
 * names, drag settings, question and sounds. The play itself is the base class's.
 */
#include "sets/party/games/Talo_Game_Sort_Candies.h"

#include "sets/party/PartyColours.h"
#include "sets/party/Talo_Game.h"

// A static local, built on the first call and then shared; the nine places form rows of five and
// four.
const PartySortingProfile& Talo_Game_Sort_Candies::profile() {
    static const PartySortingProfile p{
        kGameId,
        {{-400, 200}, {-200, 200}, {0, 200}, {200, 200}, {400, 200}, {-300, 350}, {-100, 350}, {100, 350}, {300, 350}},
        "lolli-",
        "bag-",
        {kHitFactor, 1.3f, DragChoices::Grow::WhenTaken, 1.0f},
        &PartyColours::word,
        "Can you match the candies to the goody bags?",
        "put_candy_bag",
        "game11.mp3",
        "put_candy_bag.mp3",
        "Talo_Game_Sort_Candies colours",
    };
    return p;
}

engine::Scene* Talo_Game_Sort_Candies::scene() { return sceneOf<Talo_Game_Sort_Candies, Talo_Game>(); }

Talo_Game_Sort_Candies* Talo_Game_Sort_Candies::create() { return engine::makeAutoreleased<Talo_Game_Sort_Candies>(); }

Talo_Game_Sort_Candies::Talo_Game_Sort_Candies() : PartySortingGame(profile()) {}
