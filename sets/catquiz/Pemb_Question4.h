#pragma once
#include "sets/catquiz/Pemb_PairQuestion.h"

// Question type 4: each picture and its shadow; a tapped card wiggles.
class Pemb_Question4 : public Pemb_PairQuestion {
public:
    static Pemb_Question4* create();

    Pemb_Question4();

protected:
    // The picture on the first slot of its pair, the shadow on the second.
    Pemb_Card* makeCard(int number, bool firstOfPair) override;
};
