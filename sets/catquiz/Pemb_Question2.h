#pragma once
#include "sets/catquiz/Pemb_EggQuestion.h"

// Question type 2: a row of eggs; touch the left, middle or right one.
class Pemb_Question2 : public Pemb_EggQuestion {
public:
    static Pemb_Question2* create();

    Pemb_Question2();
};
