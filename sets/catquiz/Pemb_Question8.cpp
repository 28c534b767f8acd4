/*
 * Supplies the shared odd-one-out question with a shape drawn at random and its two pictures.
 */
#include "sets/catquiz/Pemb_Question8.h"

#include <array>

#include "engine/Random.h"
#include "sets/catquiz/Pemb_Utilities.h"

namespace {

const OddOneOutProfile kProfile = {190, "Which one is different?", "which_different", "different.mp3",
                                   "which_different.mp3"};

// The shapes that have an odd picture.
constexpr std::array<int, 4> kShapes = {12, 13, 4, 2};

}  // namespace

Pemb_Question8::Pemb_Question8() : Pemb_OddOneOutQuestion(kProfile) {}

Pemb_Question8* Pemb_Question8::create() { return engine::makeAutoreleased<Pemb_Question8>(); }

// The mask gives 0 to 3 and the exclusive or only reorders them, so each shape stays equally
// likely: 0 becomes index 2, shape 4.
void Pemb_Question8::drawShape() { shape_ = kShapes[(engine::Random::arc4random() & 3) ^ 2]; }

Pemb_OddOneOutQuestion::Look Pemb_Question8::lookFor(bool target) {
    return {Pemb_Utilities::append(target ? "sd" : "s", shape_, ".png"), 1.0f};
}
