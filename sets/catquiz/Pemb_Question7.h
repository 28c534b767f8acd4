#pragma once
#include "sets/catquiz/Pemb_NamedPickQuestion.h"

// Question type 7: a grid of colour cards; the cat names a colour and the child taps it. The
// right card turns to its face after a right tap.
class Pemb_Question7 : public Pemb_NamedPickQuestion {
public:
    static Pemb_Question7* create();

    Pemb_Question7();

protected:
    std::vector<int> deal(int cards, int difficulty) override;
    std::string frameFor(int number) const override;
    std::string soundFor(int number) const override;
    void dress(Pemb_Card* card) const override;
    void showRight(Pemb_Card* card) override;
    int drawVariant() const override;
    std::string englishTitle(int number, int variant) const override;
    std::string tableTitle(int number) const override;
    Prompt englishPrompt(int variant) const override;
};
