/*
 * Gives Dravo_RobotGame the number 1 with the shortest robot's English title and text key.
 */
#include "sets/colouring/Dravo_Game6.h"

namespace {

const Dravo_RobotGame::Ask kShortest{1, "Paint the shortest robot.", "paint_shortest"};

}  // namespace

Dravo_Game6* Dravo_Game6::create() { return engine::makeAutoreleased<Dravo_Game6>(); }

Dravo_Game6::Dravo_Game6() : Dravo_RobotGame(kShortest, "qgame6.mp3") {}
