/*
 * Ties the shared game host to the cooking game table through one profile built on first use.
 */
#include "sets/cooking/Orvi_Question.h"

#include "sets/cooking/Orvi_Games.h"

const GameHostProfile& Orvi_Question::profile() {
    static const GameHostProfile host{"Orvi", &Orvi_Games::table(), 0, 0};
    return host;
}

Orvi_Question* Orvi_Question::questionWithNumber(int number) { return engine::makeAutoreleased<Orvi_Question>(number); }
