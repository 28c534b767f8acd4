/*
 * Feeds the shared size-order game its biggest-first row, static because the base keeps a
 * reference.
 */
#include "sets/cooking/Orvi_Game6.h"

namespace {

const Orvi_SizeOrder kBiggestFirst{
    true,
    {"Can you arrange from biggest to smallest?", "arrange_biggest_smallest", ""},
    "qgame6.mp3",
    "bigtosmall.png",
};

}  // namespace

Orvi_Game6::Orvi_Game6() : Orvi_SizeOrderGame(kBiggestFirst) {}
