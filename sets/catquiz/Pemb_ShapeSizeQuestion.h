#pragma once
#include "sets/catquiz/Pemb_OddOneOutQuestion.h"

// The sizes of one question: the target at its own scale, every other card at a drawn
// percentage, so the target is strictly the biggest or the smallest.
struct ShapeSizes {
    float target;
    int lowestPercent;
    int percentRange;
};

// The biggest and the smallest shape: every card shows one drawn shape, only the sizes differ.
class Pemb_ShapeSizeQuestion : public Pemb_OddOneOutQuestion {
public:
    static constexpr int kShapes = 15;

    int getShape() const { return shape_; }

protected:
    Pemb_ShapeSizeQuestion(const OddOneOutProfile& profile, const ShapeSizes& sizes)
        : Pemb_OddOneOutQuestion(profile), sizes_(sizes) {}

    void drawShape() override;
    Look lookFor(bool target) override;

private:
    const ShapeSizes& sizes_;
    int shape_ = 1;
};
