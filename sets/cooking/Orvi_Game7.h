#pragma once
#include "sets/cooking/Orvi_SizeOrderGame.h"

// Sort the five pieces from smallest to biggest, left to right. The host constructs it.
class Orvi_Game7 : public Orvi_SizeOrderGame {
public:
    Orvi_Game7();
};
