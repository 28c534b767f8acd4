#pragma once
#include "sets/cooking/Orvi_SizeOrderGame.h"

// Sort the five pieces from biggest to smallest, left to right. The host constructs it.
class Orvi_Game6 : public Orvi_SizeOrderGame {
public:
    Orvi_Game6();
};
