#include "sets/colouring/Dravo_Game8.h"

namespace {

const Dravo_SizeGame::Ask kBiggest{1.0f, {0.85f, 0.7f}, "Can you paint the biggest one?", "paint_biggest"};

}  // namespace

Dravo_Game8* Dravo_Game8::create() { return engine::makeAutoreleased<Dravo_Game8>(); }

// The biggest one's question is recorded under "qgame9.mp3".
Dravo_Game8::Dravo_Game8() : Dravo_SizeGame(kBiggest, "qgame9.mp3") {}
