#pragma once
#include "shell/ColouringTapGame.h"

// Paint the left, top, right, bottom or middle one of five equal animals.
class Dravo_Game13 : public ColouringTapGame {
public:
    static Dravo_Game13* create();
    Dravo_Game13();

    // In English the question and the side's word 0.8 s later; elsewhere one question by side.
    void askQuestion() override;

    int getSide() const { return side_; }

protected:
    void addItems() override;
    Title title() const override;

private:
    int side_ = 0;
};
