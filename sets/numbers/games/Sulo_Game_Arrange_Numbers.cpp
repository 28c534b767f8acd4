/*
 * Describes one number-ordering game by a table of settings and hands it to ArrangeNumbersGame,
 * which holds the play itself. scene() and create() only wrap construction.
 */
#include "sets/numbers/games/Sulo_Game_Arrange_Numbers.h"

#include "sets/numbers/Sulo_Game.h"

namespace {

const ArrangeNumbersProfile& profile() {
    // The values are matched to the fields of ArrangeNumbersProfile by position alone. Neighbours
    // often look alike, such as the two 1s or the run of floats, so a swapped entry can still
    // compile and quietly change the game. Being a local static, the table is built on the first
    // call and outlives each game object, so the reference returned here stays valid.
    static const ArrangeNumbersProfile p{8,
                                         1,
                                         1,
                                         -380,
                                         75,
                                         80,
                                         0.5f,
                                         0.9f,
                                         0.65f,
                                         "an2.png",
                                         0.3f,
                                         10,
                                         0.8f,
                                         40,
                                         {165, 80},
                                         140.f,
                                         {0, 85, 170, 255},
                                         9,
                                         1,
                                         0,
                                         std::make_pair(0.5f, 1.f),
                                         "Can you arrange these numbers in correct order?",
                                         "arrange_numbers",
                                         "game2.mp3",
                                         "arrange_correct.mp3"};
    return p;
}

}  // namespace

engine::Scene* Sulo_Game_Arrange_Numbers::scene() { return sceneOf<Sulo_Game_Arrange_Numbers, Sulo_Game>(); }

Sulo_Game_Arrange_Numbers* Sulo_Game_Arrange_Numbers::create() {
    return engine::makeAutoreleased<Sulo_Game_Arrange_Numbers>();
}

Sulo_Game_Arrange_Numbers::Sulo_Game_Arrange_Numbers() : ArrangeNumbersGame(kGameId, profile()) {}
