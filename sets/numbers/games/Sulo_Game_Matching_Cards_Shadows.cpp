/*
 * Describes the shape cards and their silhouettes and hands them to NumbersPairGame, which plays
 * the game.
 */
#include "sets/numbers/games/Sulo_Game_Matching_Cards_Shadows.h"

#include "sets/numbers/Sulo_Game.h"
#include "sets/numbers/Sulo_Utilities.h"

namespace {

// A function and not a constant, so the language is read whenever a game is made. The speaker and
// the delay hang on the same flag: with no name to hear there is nothing to wait for. The plus
// turns the lambda into a plain function pointer, which shares a type with nullptr.
NumbersPairCards cards() {
    const bool english = Sulo_Utilities::isEng();
    return NumbersPairCards{
        "Sulo game 19",
        [](int n) { return Sulo_Utilities::append("card", n, ".png"); },
        [](int n) { return Sulo_Utilities::append("card", n, "shad.png"); },
        english ? +[](int n) { return Sulo_Utilities::append("card", n, ".mp3"); } : nullptr,
        english ? OverlayGame::kReactionDelay : Sulo_Game_Matching_Cards_Shadows::kOtherLanguagesReaction,
        "Match each shape and its silhouette.",
        "match_shape",
        "game19.mp3",
        "match_shape_silouhette.mp3",
    };
}

}  // namespace

engine::Scene* Sulo_Game_Matching_Cards_Shadows::scene() {
    return sceneOf<Sulo_Game_Matching_Cards_Shadows, Sulo_Game>();
}

Sulo_Game_Matching_Cards_Shadows* Sulo_Game_Matching_Cards_Shadows::create() {
    return engine::makeAutoreleased<Sulo_Game_Matching_Cards_Shadows>();
}

Sulo_Game_Matching_Cards_Shadows::Sulo_Game_Matching_Cards_Shadows() : NumbersPairGame(kGameId, cards()) {}
