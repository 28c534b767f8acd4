#pragma once
#include "sets/catquiz/Pemb_OddOneOutQuestion.h"

// Question type 8: which one is different? Every card shows one shape, the target its odd picture.
class Pemb_Question8 : public Pemb_OddOneOutQuestion {
public:
    static Pemb_Question8* create();

    Pemb_Question8();

    int getShape() const { return shape_; }

protected:
    void drawShape() override;
    Look lookFor(bool target) override;

private:
    int shape_ = 12;
};
