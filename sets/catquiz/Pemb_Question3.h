#pragma once
#include "sets/catquiz/Pemb_PairQuestion.h"

// Question type 3: memory cards lying face down; a tap turns a card over.
class Pemb_Question3 : public Pemb_PairQuestion {
public:
    static constexpr const char* kBackFrame = "c1.png";

    static Pemb_Question3* create();

    Pemb_Question3();

protected:
    Pemb_Card* makeCard(int number, bool firstOfPair) override;
    void openCard(Pemb_Card* card) override;
    // Face down again.
    void restCard(Pemb_Card* card) override;
};
