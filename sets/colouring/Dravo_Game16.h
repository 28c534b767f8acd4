#pragma once
#include "shell/ColouringTapGame.h"

// Paint the object you need for a use: the umbrella for the rain, the scissors for cutting
// paper, the airplane for flying, the socks for the feet, always in their four places.
class Dravo_Game16 : public ColouringTapGame {
public:
    static Dravo_Game16* create();
    Dravo_Game16();

    // One question by use, asked as soon as the use is drawn.
    void askQuestion() override;

    int getUse() const { return use_; }

protected:
    void addItems() override;
    Title title() const override;

private:
    int use_ = 0;
};
