#pragma once
#include "sets/catquiz/Pemb_PairQuestion.h"

// Question type 5: pairs of socks; a tapped sock wiggles.
class Pemb_Question5 : public Pemb_PairQuestion {
public:
    static Pemb_Question5* create();

    Pemb_Question5();

protected:
    Pemb_Card* makeCard(int number, bool firstOfPair) override;
};
