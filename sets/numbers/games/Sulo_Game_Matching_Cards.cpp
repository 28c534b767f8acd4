/*
 * Describes the number cards in one constant and hands it to NumbersPairGame, which plays the
 * game.
 */
#include "sets/numbers/games/Sulo_Game_Matching_Cards.h"

#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "shell/SpokenNames.h"

namespace {

// The fields are filled by position: left picture, right picture, spoken name, reaction delay,
// then the question's texts and sounds. The two picture functions must take the same number for a
// pair to match.
const NumbersPairCards kCards{
    "Sulo game 14",
    [](int n) { return Sulo_Utilities::append("sq", n, ".png"); },
    [](int n) { return Sulo_Utilities::append("n", n, ".png"); },
    &SpokenNames::number,
    OverlayGame::kReactionDelay,
    "Find the matching numbers.",
    "find_matching_numbers",
    "game14-2.mp3",
    "find_matching.mp3",
};

}  // namespace

engine::Scene* Sulo_Game_Matching_Cards::scene() { return sceneOf<Sulo_Game_Matching_Cards, Sulo_Game>(); }

Sulo_Game_Matching_Cards* Sulo_Game_Matching_Cards::create() {
    return engine::makeAutoreleased<Sulo_Game_Matching_Cards>();
}

Sulo_Game_Matching_Cards::Sulo_Game_Matching_Cards() : NumbersPairGame(kGameId, kCards) {}
