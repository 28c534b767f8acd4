#pragma once
#include "sets/catquiz/Pemb_NamedPickQuestion.h"

// Question type 11: a grid of different shapes; the cat names one. On the right tap the other
// shapes shrink away.
class Pemb_Question11 : public Pemb_NamedPickQuestion {
public:
    static Pemb_Question11* create();

    Pemb_Question11();

protected:
    std::vector<int> deal(int cards, int difficulty) override;
    std::string frameFor(int number) const override;
    std::string soundFor(int number) const override;
    void showRight(Pemb_Card* card) override;
    int drawVariant() const override;
    std::string englishTitle(int number, int variant) const override;
    std::string tableTitle(int number) const override;
    Prompt englishPrompt(int variant) const override;
};
