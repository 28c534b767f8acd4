#pragma once
#include "sets/catquiz/Pemb_NamedPickQuestion.h"

// Question type 13: a run of consecutive capitals, wrapping from Z to A; the cat names one.
class Pemb_Question13 : public Pemb_NamedPickQuestion {
public:
    static Pemb_Question13* create();

    Pemb_Question13();

protected:
    std::vector<int> deal(int cards, int difficulty) override;
    std::string frameFor(int number) const override;
    std::string soundFor(int number) const override;
    int drawVariant() const override;
    std::string englishTitle(int number, int variant) const override;
    std::string tableTitle(int number) const override;
    Prompt englishPrompt(int variant) const override;
};
