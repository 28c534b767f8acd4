#pragma once
#include "sets/party/PartySortingGame.h"

// Party game 15: thirteen party fruits of three kinds in three rows and three bowls, one for each
// kind; every fruit goes into the bowl of its kind. In English each drag names the fruit.
class Talo_Game_Sort_Fruit : public PartySortingGame {
public:
    static constexpr int kGameId = 15;

    static const PartySortingProfile& profile();
    static engine::Scene* scene();
    static Talo_Game_Sort_Fruit* create();
    Talo_Game_Sort_Fruit();
};
