/*
 * Ties a numbered game to the set's shared profile, which the constructor fetches itself.
 */
#pragma once
#include "shell/GameHost.h"

// The colouring set's game host.
class Dravo_Question : public GameHost {
public:
    static Dravo_Question* questionWithNumber(int number);
    static const GameHostProfile& profile();

    explicit Dravo_Question(int number) : GameHost(profile(), number) {}
};
