/*
 * Supplies the host profile, built once on first use, that a Dravo_Question passes to GameHost
 * with its number.
 */
#include "sets/colouring/Dravo_Question.h"

#include "sets/colouring/Dravo_Games.h"

const GameHostProfile& Dravo_Question::profile() {
    static const GameHostProfile host{"Dravo", &Dravo_Games::table(), 0, 0};
    return host;
}

Dravo_Question* Dravo_Question::questionWithNumber(int number) { return engine::makeAutoreleased<Dravo_Question>(number); }
