#pragma once
#include "shell/PairCardGame.h"

// A home card game: its rules and its grid for each age.
struct Nilka_CardTable {
    PairCardRules rules;
    // When "easyMode" is true: the younger age group.
    PairCardLayout easy;
    PairCardLayout normal;
};

// The home set's card games (1, 2 and 10): home cards on the grid of the age chosen in the
// settings, read when the game is shown.
class Nilka_CardGame : public PairCardGame {
protected:
    explicit Nilka_CardGame(const Nilka_CardTable& table);

    const PairCardLayout& layout() const override;
    FlipCard* newCard(engine::Node* normal, engine::Node* selected) override;

private:
    const Nilka_CardTable& table_;
};
