/*
 * Runs a pair game from a table held by reference, so the table has to outlive the game; newCard
 * makes Orvi_Card the concrete card type.
 */
#include "sets/cooking/Orvi_CardGame.h"

#include "sets/cooking/Orvi_Card.h"
#include "sets/cooking/Orvi_Games.h"

Orvi_CardGame::Orvi_CardGame(const Orvi_CardTable& table) : PairCardGame(Orvi_Games::frame(), table.rules), table_(table) {
    if (table.questionOutsideEnglish && !english()) setQuestion(table.questionOutsideEnglish);
}

const PairCardLayout& Orvi_CardGame::layout() const { return table_.layout; }

FlipCard* Orvi_CardGame::newCard(engine::Node* normal, engine::Node* selected) { return cardOf<Orvi_Card>(normal, selected); }
