#pragma once
#include "shell/ColouringTapGame.h"

// Paint the different one: four animals, three alike and one of another kind.
class Dravo_Game4 : public ColouringTapGame {
public:
    static Dravo_Game4* create();
    Dravo_Game4();

protected:
    void addItems() override;
    Title title() const override;
};
