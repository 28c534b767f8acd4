/*
 * Sets the wording, sounds and sizes of a shape-size question whose target, at 0.9, stays clearly
 * above the largest other shape, at 0.74.
 */
#include "sets/catquiz/Pemb_Question9.h"

namespace {

const OddOneOutProfile kProfile = {170, "Touch the biggest shape.", "which_biggest", "biggestShape.mp3",
                                   "biggestShape.mp3"};
// The others from 0.45 to 0.74.
const ShapeSizes kSizes = {0.9f, 45, 30};

}  // namespace

Pemb_Question9::Pemb_Question9() : Pemb_ShapeSizeQuestion(kProfile, kSizes) {}

Pemb_Question9* Pemb_Question9::create() { return engine::makeAutoreleased<Pemb_Question9>(); }
