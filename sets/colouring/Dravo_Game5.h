#pragma once
#include "sets/colouring/Dravo_RobotGame.h"

// Paint the tallest robot.
class Dravo_Game5 : public Dravo_RobotGame {
public:
    static Dravo_Game5* create();
    Dravo_Game5();
};
