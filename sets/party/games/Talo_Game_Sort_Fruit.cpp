/*
 * Configures the shared PartySortingGame for sorting fruits into bowls, with thirteen places in
 * rows of four, five and four. The profile also carries fruitName(), through which the base class
 * can get the sound for a fruit's kind.
 */
#include "sets/party/games/Talo_Game_Sort_Fruit.h"

#include <array>

#include "sets/party/Talo_Game.h"
#include "sets/party/Talo_Utilities.h"

namespace {

// The fruit's name, recorded in English only.
std::string fruitName(int kind) {
    // Kinds count from 1 and the array from 0, so kind 1 reads the first entry and kind 7 the
    // last; a kind outside 1 to 7 must not be passed in English.
    static const std::array<const char*, PartySortingGame::kKinds> names = {
        "fruit1.mp3", "fruit2.mp3", "fruits3.mp3", "fruit4.mp3", "fruit5.mp3", "fruit6.mp3", "fruit7.mp3"};
    return Talo_Utilities::isEng() ? names[static_cast<size_t>(kind - 1)] : "";
}

}  // namespace

const PartySortingProfile& Talo_Game_Sort_Fruit::profile() {
    static const PartySortingProfile p{
        kGameId,
        {{-300, 150}, {-100, 150}, {100, 150}, {300, 150}, {-400, 275}, {-200, 275}, {0, 275}, {200, 275}, {400, 275},
         {-300, 400}, {-100, 400}, {100, 400}, {300, 400}},
        "fr",
        "bowl-",
        {kHitFactor, 0.75f, DragChoices::Grow::WhenTaken, 0.6f},
        &fruitName,
        "Can you sort the party fruits into their cups?",
        "put_fruit_cups",
        "game16-part1.mp3",
        "put_fruit_cup.mp3",
        "Talo_Game_Sort_Fruit kinds",
    };
    return p;
}

engine::Scene* Talo_Game_Sort_Fruit::scene() { return sceneOf<Talo_Game_Sort_Fruit, Talo_Game>(); }

Talo_Game_Sort_Fruit* Talo_Game_Sort_Fruit::create() { return engine::makeAutoreleased<Talo_Game_Sort_Fruit>(); }

Talo_Game_Sort_Fruit::Talo_Game_Sort_Fruit() : PartySortingGame(profile()) {}
