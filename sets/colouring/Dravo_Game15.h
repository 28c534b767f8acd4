#pragma once
#include "shell/ColouringTapGame.h"

// Paint all the happy, sad or angry faces: six faces, two of each mood.
class Dravo_Game15 : public ColouringTapGame {
public:
    static Dravo_Game15* create();
    Dravo_Game15();

    // One question by mood.
    void askQuestion() override;

    int getMood() const { return mood_; }

protected:
    void addItems() override;
    Title title() const override;

private:
    int mood_ = 0;
};
