#pragma once
#include <vector>

#include "sets/numbers/SumRowDraw.h"
#include "shell/DragPieces.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// How the one-row and the three-row sum games lay themselves out and what a placed card gets.
struct SumCardsLayout {
    int rows;
    // The first row's height below the top of the visible area, and the step to each next row.
    float firstRowBelowTop;
    float rowStep;
    // Every picture of the rows and every answer card.
    float scale;
    // A row from the middle: card a at −2 columns, the sign at −1, card b at 0, "equal.png" at
    // +1, the answer slot at +2.
    float column;
    float bottomY;
    // The answer cards' places, from the middle.
    std::vector<float> bottomXs;
    // A card placed in its slot shows its number's dots at every level, not only at Normal.
    bool placedDotsAlways;
    // The sparkles burst where the card was let go, not at its slot.
    bool sparkleWhereDropped;
};

// What one sum game differs in.
struct SumCardsProfile {
    const SumCardsLayout& layout;
    const char* sign;
    SumRow (*draw)(const std::vector<int>& taken);
    const char* englishQuestion;
    const char* questionKey;
    const char* englishSound;
    const char* otherSound;
};

// The numbers set's sums: rows of two number cards, a sign, "equal.png" and an empty answer
// slot; below them one answer card per row's result and more cards of other numbers, all
// different, in random places. The child drags each result into its own row's slot: it stands
// there, the slot hidden, and the last one wins. At Normal every number of the rows shows its
// dots above its card. A card let go anywhere else goes home, and unless it was only tapped its
// number is said and the overlay corrects.
class SumCardsGame : public DragPieces {
public:
    static constexpr float kDotsAboveCard = 32;
    // A release nearer its start than this is a tap.
    static constexpr float kTapDistance = 20;
    // A three-row card's tag: its number plus this times its making index.
    static constexpr int kTagStep = 100;

    static const SumCardsLayout& oneRow();
    static const SumCardsLayout& threeRows();

    void onEnter() override;
    void startGameSound(float dt) override;

    const std::vector<SumRow>& getRows() const { return rows_; }
    // One per row, the first row's first.
    const std::vector<engine::Sprite*>& getSlots() const { return slots_; }
    // The answer cards not yet placed, in making order.
    std::vector<DragPiece*> getCards() const;
    int placedCount() const { return placed_; }
    bool isDone() const { return placed_ == static_cast<int>(rows_.size()); }

    // The number a card shows, and the row whose slot it belongs to (a card of another number
    // counts with the last row).
    static int numberOf(const engine::Node* card);
    int rowOf(const engine::Node* card) const;

protected:
    SumCardsGame(int gameId, const SumCardsProfile& profile);

    void dropped(DragPiece* card, const engine::Vec2& p) override;

private:
    void addRow(int index);
    engine::Sprite* addPicture(const std::string& picture, float x, float y);
    // The number's dots above the card, when this level shows them.
    static void addDots(engine::Node* card, int number);
    void dealCards();
    void rightDrop(DragPiece* card);
    void wrongDrop(DragPiece* card);

    const SumCardsProfile& profile_;
    std::vector<SumRow> rows_;
    std::vector<engine::Sprite*> slots_;
    int placed_ = 0;
};
