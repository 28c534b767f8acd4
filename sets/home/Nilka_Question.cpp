/*
 * Makes the home set's game hosts by game number and keeps the one profile they share, built on
 * first use.
 */
#include "sets/home/Nilka_Question.h"

#include "sets/home/Nilka_Games.h"

const GameHostProfile& Nilka_Question::profile() {
    static const GameHostProfile host{"Nilka", &Nilka_Games::table(), 0.01f, 500};
    return host;
}

Nilka_Question* Nilka_Question::questionWithNumber(int number) { return engine::makeAutoreleased<Nilka_Question>(number); }
