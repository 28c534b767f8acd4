/*
 * Ties the shared game host to the home set by passing its profile to the base.
 */
#pragma once
#include "shell/GameHost.h"

// The home set's game host.
class Nilka_Question : public GameHost {
public:
    static Nilka_Question* questionWithNumber(int number);
    static const GameHostProfile& profile();

    explicit Nilka_Question(int number) : GameHost(profile(), number) {}
};
