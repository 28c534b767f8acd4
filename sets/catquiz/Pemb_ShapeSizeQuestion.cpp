#include "sets/catquiz/Pemb_ShapeSizeQuestion.h"

#include "engine/Random.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/Remainder.h"

void Pemb_ShapeSizeQuestion::drawShape() { shape_ = static_cast<int>(engine::Random::arc4random() % kShapes) + 1; }

Pemb_OddOneOutQuestion::Look Pemb_ShapeSizeQuestion::lookFor(bool target) {
    const std::string frame = Pemb_Utilities::append("s", shape_, ".png");
    if (target) return {frame, sizes_.target};
    // In floating point: an integer division would give every other card a scale of 0.
    const int percent = Remainder::of(engine::Random::arc4random(), sizes_.percentRange) + sizes_.lowestPercent;
    return {frame, static_cast<float>(percent) / 100.0f};
}
