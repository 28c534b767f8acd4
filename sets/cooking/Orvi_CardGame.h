#pragma once
#include "shell/PairCardGame.h"

// A cooking card game: its rules, its grid, and its question outside English when that differs.
struct Orvi_CardTable {
    PairCardRules rules;
    PairCardLayout layout;
    // Spoken through the localised sounds when "EN" is false; null for the rules' question.
    const char* questionOutsideEnglish;
};

// The cooking set's pair games (2 and 16): cooking cards on one grid.
class Orvi_CardGame : public PairCardGame {
protected:
    explicit Orvi_CardGame(const Orvi_CardTable& table);

    const PairCardLayout& layout() const override;
    FlipCard* newCard(engine::Node* normal, engine::Node* selected) override;

private:
    const Orvi_CardTable& table_;
};
