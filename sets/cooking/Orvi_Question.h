/*
 * Passes the static cooking profile and the wanted game number to the shared host.
 */
#pragma once
#include "shell/GameHost.h"

// The cooking set's game host.
class Orvi_Question : public GameHost {
public:
    static Orvi_Question* questionWithNumber(int number);
    static const GameHostProfile& profile();

    explicit Orvi_Question(int number) : GameHost(profile(), number) {}
};
