/*
 * Declares the digit question, whose overrides give the shared named-pick question its digits,
 * pictures, sounds and wording.
 */
#pragma once
#include "sets/catquiz/Pemb_NamedPickQuestion.h"

// Question type 12: a grid of different digits; the cat names one.
class Pemb_Question12 : public Pemb_NamedPickQuestion {
public:
    // The result is autoreleased: a caller that keeps it must retain it or add it to a parent.
    static Pemb_Question12* create();

    Pemb_Question12();

protected:
    std::vector<int> deal(int cards, int difficulty) override;
    std::string frameFor(int number) const override;
    std::string soundFor(int number) const override;
    int drawVariant() const override;
    std::string englishTitle(int number, int variant) const override;
    std::string tableTitle(int number) const override;
    Prompt englishPrompt(int variant) const override;
};
