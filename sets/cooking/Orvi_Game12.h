#pragma once
#include "sets/cooking/Orvi_SortingGame.h"
#include "sets/cooking/Orvi_SortingGames.h"

// Drag the foods that keep in the refrigerator onto it; the finger counts, not the picture.
class Orvi_Game12 : public Orvi_SortingGame {
public:
    static Orvi_Game12* create() { return engine::makeAutoreleased<Orvi_Game12>(); }
    Orvi_Game12() : Orvi_SortingGame(Orvi_SortingGames::row(12)) {}
};
