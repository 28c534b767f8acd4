/*
 * Feeds the shared size-order game its smallest-first row, which the base keeps by reference.
 */
#include "sets/cooking/Orvi_Game7.h"

namespace {

const Orvi_SizeOrder kSmallestFirst{
    false,
    {"Can you arrange from smallest to biggest?", "arrange_smallest_biggest", ""},
    "qgame7.mp3",
    "smalltobig.png",
};

}  // namespace

Orvi_Game7::Orvi_Game7() : Orvi_SizeOrderGame(kSmallestFirst) {}
