/*
 * Gives PairCardGame the grid for the chosen age and cards of the home type; the table is held by
 * reference and must outlive the game.
 */
#include "sets/home/Nilka_CardGame.h"

#include "sets/home/Nilka_Card.h"
#include "sets/home/Nilka_Games.h"

Nilka_CardGame::Nilka_CardGame(const Nilka_CardTable& table)
    : PairCardGame(Nilka_Games::frame(), table.rules), table_(table) {}

const PairCardLayout& Nilka_CardGame::layout() const {
    return Nilka_Games::easy() ? table_.easy : table_.normal;
}

FlipCard* Nilka_CardGame::newCard(engine::Node* normal, engine::Node* selected) {
    return cardOf<Nilka_Card>(normal, selected);
}
