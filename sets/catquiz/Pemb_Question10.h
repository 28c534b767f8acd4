#pragma once
#include "sets/catquiz/Pemb_ShapeSizeQuestion.h"

// Question type 10: touch the smallest shape.
class Pemb_Question10 : public Pemb_ShapeSizeQuestion {
public:
    static Pemb_Question10* create();

    Pemb_Question10();
};
