/*
 * Sets the wording, sounds and sizes of a shape-size question whose target, at 0.5, stays clearly
 * under the smallest other shape, at 0.75.
 */
#include "sets/catquiz/Pemb_Question10.h"

namespace {

const OddOneOutProfile kProfile = {170, "Touch the smallest shape.", "which_smallest", "smallestShape.mp3",
                                   "smallestShape.mp3"};
// The others from 0.75 to 0.99.
const ShapeSizes kSizes = {0.5f, 75, 25};

}  // namespace

Pemb_Question10::Pemb_Question10() : Pemb_ShapeSizeQuestion(kProfile, kSizes) {}

Pemb_Question10* Pemb_Question10::create() { return engine::makeAutoreleased<Pemb_Question10>(); }
