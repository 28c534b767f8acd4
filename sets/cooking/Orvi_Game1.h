#pragma once
#include <array>

#include "shell/DragGame.h"

class Orvi_DragSprite;

// Make the ice cream shown beside the empty cone, one scoop at a time from the bottom: each stage
// offers three scoops of the three flavours in a row, and only the one of the flavour shown fits.
class Orvi_Game1 : public DragGame {
public:
    static constexpr int kScoops = 3;
    static constexpr int kPieces = 10;
    // Where the scoops of a stage stand in their row; away from the design area off stage.
    static constexpr float kRowY = 404;
    static constexpr float kOffStageY = 10000;

    static Orvi_Game1* create() { return engine::makeAutoreleased<Orvi_Game1>(); }
    Orvi_Game1();

    void onEnter() override;

    // The flavours of the ice cream shown, bottom scoop first: 0 "a", 1 "b", 2 "c".
    const std::array<int, kScoops>& getFlavours() const { return flavours_; }
    // 0 the cone, 1 to 9 the scoops.
    Orvi_DragSprite* getPiece(int index) const { return pieces_[static_cast<size_t>(index)]; }

protected:
    std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;
    // The next stage's scoops come to the row; the others leave it.
    void landed(DragPiece* piece) override;

private:
    // Moves a piece, stopping whatever slide it was on, and makes the place its start.
    static void moveTo(DragPiece* piece, float y);

    std::array<int, kScoops> flavours_{};
    std::array<Orvi_DragSprite*, kPieces> pieces_{};
};
