#pragma once
#include <array>

#include "shell/DragGame.h"
#include "shell/DragPiece.h"

// Which way one size-order game sorts, and how it asks.
struct Orvi_SizeOrder {
    // From left to right: biggest first, or smallest first.
    bool biggestFirst;
    GameFrame::Title title;
    const char* question;
    const char* hint;
};

// Five copies of one food picture in five sizes stand in a row of slots in shuffled order (never
// already sorted); the child drops one onto another to swap them, which is taken only when it
// puts the two in the asked order. A piece's start point is its home slot: a swap exchanges the
// two homes at once, and the row is won once every home holds the piece of its size.
class Orvi_SizeOrderGame : public DragGame {
public:
    static constexpr int kPieces = 5;
    // Judged this long after a swap.
    static constexpr float kCheckAfter = 0.05f;
    // A piece within this of a slot point stands on it.
    static constexpr float kOnSlot = 20;

    void onEnter() override;

    // Every piece standing on a slot has that slot's size (all stand on slots when asked).
    bool checkIfAlreadyWon() const;
    // A swap's check: when every home slot holds the piece of its size, the game is won.
    void checkForWin(float dt);

    static const std::array<engine::Vec2, kPieces>& slotPoints();
    // The size the slot wants.
    float rightSize(int slot) const;
    const Orvi_SizeOrder& order() const { return order_; }

protected:
    explicit Orvi_SizeOrderGame(const Orvi_SizeOrder& order);

    // The first piece in list order whose drop box meets the held one's and whose swap puts the
    // two in order; one "pop.mp3" for every piece looked at.
    std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;
    // The partner moves to the held piece's home; the two homes are exchanged.
    void landed(DragPiece* piece) override;

private:
    bool swaps(const DragPiece& held, const DragPiece& other) const;
    // The slot whose point lies within kOnSlot of the point, or −1.
    static int slotAt(const engine::Vec2& point);
    bool sortedByHomes() const;

    const Orvi_SizeOrder& order_;
    DragPiece* partner_ = nullptr;
};
