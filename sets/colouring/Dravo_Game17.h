#pragma once
#include "shell/ColouringTapGame.h"

// Paint all the balloons: three balloons and one other object.
class Dravo_Game17 : public ColouringTapGame {
public:
    static Dravo_Game17* create();
    Dravo_Game17();

protected:
    void addItems() override;
    Title title() const override;
};
