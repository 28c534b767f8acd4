#pragma once
#include "sets/colouring/Dravo_RobotGame.h"

// Paint the shortest robot.
class Dravo_Game6 : public Dravo_RobotGame {
public:
    static Dravo_Game6* create();
    Dravo_Game6();
};
