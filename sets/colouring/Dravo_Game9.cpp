#include "sets/colouring/Dravo_Game9.h"

namespace {

const Dravo_SizeGame::Ask kSmallest{0.7f, {1.0f, 0.85f}, "Can you paint the smallest one?", "paint_smallest"};

}  // namespace

Dravo_Game9* Dravo_Game9::create() { return engine::makeAutoreleased<Dravo_Game9>(); }

// The smallest one's question is recorded under "qgame8.mp3".
Dravo_Game9::Dravo_Game9() : Dravo_SizeGame(kSmallest, "qgame8.mp3") {}
