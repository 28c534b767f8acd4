#pragma once
#include "sets/party/PartySortingGame.h"

// Party game 11: nine lollipops of three colours in two rows and three goody bags, one of each
// colour; every lollipop goes into the bag of its colour, which is named aloud on each drag.
class Talo_Game_Sort_Candies : public PartySortingGame {
public:
    static constexpr int kGameId = 11;

    static const PartySortingProfile& profile();
    static engine::Scene* scene();
    static Talo_Game_Sort_Candies* create();
    Talo_Game_Sort_Candies();
};
