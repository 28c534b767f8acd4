#pragma once
#include "sets/cooking/Orvi_SortingGame.h"
#include "sets/cooking/Orvi_SortingGames.h"

// Drag the recyclables into the recycle bin; the other things go back.
class Orvi_Game9 : public Orvi_SortingGame {
public:
    static Orvi_Game9* create() { return engine::makeAutoreleased<Orvi_Game9>(); }
    Orvi_Game9() : Orvi_SortingGame(Orvi_SortingGames::row(9)) {}
};
