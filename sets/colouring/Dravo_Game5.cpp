/*
 * Gives Dravo_RobotGame the number 3 with the tallest robot's English title and text key.
 */
#include "sets/colouring/Dravo_Game5.h"

namespace {

const Dravo_RobotGame::Ask kTallest{3, "Paint the tallest robot.", "paint_tallest"};

}  // namespace

Dravo_Game5* Dravo_Game5::create() { return engine::makeAutoreleased<Dravo_Game5>(); }

Dravo_Game5::Dravo_Game5() : Dravo_RobotGame(kTallest, "qgame5.mp3") {}
