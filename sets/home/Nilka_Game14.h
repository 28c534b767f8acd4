#pragma once
#include <array>

#include "sets/home/Nilka_BoardGame.h"

// Home game 14: the pieces of one picture (younger age group) or two pictures, drawn from three,
// dragged into their outlines. Alike pieces may take any place meant for them; a place holds one
// piece, and a piece lands only at the height of its own picture. The pieces of a picture not
// shown are hidden and out of play. The host constructs it: it has no create().
class Nilka_Game14 : public Nilka_BoardGame {
public:
    static constexpr int kPictures = 3;
    static constexpr int kPiecesEach = 7;
    static constexpr int kPlaces = kPictures * kPiecesEach;
    // A piece lands nearer one of its places than this...
    static constexpr float kNearPlace = 30;
    // ...and nearer its picture's height than this.
    static constexpr float kNearHeight = 50;

    Nilka_Game14();

    // Whether place n (0 to 20, the first seven of picture 1) holds a piece.
    bool isFilled(int place) const;

protected:
    void setUp() override;
    std::optional<engine::Vec2> landing(const PieceDrag& drag, DragPiece* piece, const engine::Vec2& end) override;
    void landed(DragPiece* piece) override;

private:
    // Piece s of the game, 1 to 21; 0 for none of them.
    int numberOf(const DragPiece* piece) const;

    std::array<bool, kPlaces> filled_{};
    int landingPlace_ = 0;
};
