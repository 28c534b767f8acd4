#pragma once
#include "sets/catquiz/Pemb_ShapeSizeQuestion.h"

// Question type 9: touch the biggest shape.
class Pemb_Question9 : public Pemb_ShapeSizeQuestion {
public:
    static Pemb_Question9* create();

    Pemb_Question9();
};
