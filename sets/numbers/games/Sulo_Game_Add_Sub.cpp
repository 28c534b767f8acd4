/*
 * Sets up a one-row addition game: the profile carries the layout, the sum draw, the question and
 * its sounds, and the SumCardsGame base receives it on construction and runs the play.
 */
#include "sets/numbers/games/Sulo_Game_Add_Sub.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const SumCardsProfile& profile() {
    static const SumCardsProfile p{
        SumCardsGame::oneRow(), "plus.png",   &SumRowDraw::addition, "Can you add these numbers together?",
        "add_these_numbers",    "game15.mp3", "add_numbers.mp3"};
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Add_Sub::scene() { return sceneOf<Sulo_Game_Add_Sub, Sulo_Game>(); }

Sulo_Game_Add_Sub* Sulo_Game_Add_Sub::create() { return engine::makeAutoreleased<Sulo_Game_Add_Sub>(); }

Sulo_Game_Add_Sub::Sulo_Game_Add_Sub() : SumCardsGame(kGameId, profile()) {}
