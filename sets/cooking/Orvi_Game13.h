#pragma once
#include "sets/cooking/Orvi_SortingGame.h"
#include "sets/cooking/Orvi_SortingGames.h"

// Drag the dishes into the dishwasher; the foods go back.
class Orvi_Game13 : public Orvi_SortingGame {
public:
    static Orvi_Game13* create() { return engine::makeAutoreleased<Orvi_Game13>(); }
    Orvi_Game13() : Orvi_SortingGame(Orvi_SortingGames::row(13)) {}
};
