/*
 * Pairs four boards, each showing a number's picture, with four pieces carrying the digit. onEnter
 * draws four different numbers into one list, and both loops read it by the same index: board i
 * and piece i share values[i], and the piece's target is worked out from kBoard[i]. The order on
 * screen differs only because kStart is not sorted from left to right.
 */
#include "sets/home/Nilka_Game8.h"

#include <vector>

#include "sets/home/Nilka_Games.h"
#include "sets/home/Nilka_Pictures.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DragSprite.h"
#include "shell/DrawAgain.h"

namespace {

const DragRules kRules{&PieceDrag::insideBox,
                       60,
                       DragRules::WrongWhen::Moved,
                       {DragStep::move(0.4f), DragStep::praise(), DragStep::sound("pop.mp3"), DragStep::pieceSound()},
                       0,
                       false};

constexpr int kPieces = 4;
// Not in board order, so the digits below and the boards above stand in different orders.
const engine::Vec2 kStart[kPieces] = {{496, 140}, {336, 140}, {656, 140}, {816, 140}};
const engine::Vec2 kBoard[kPieces] = {{336, 480}, {726, 480}, {336, 340}, {726, 340}};
// A number belongs beside its board's picture.
const engine::Vec2 kBesideTheBoard{156, 0};

}  // namespace

Nilka_Game8::Nilka_Game8() : DragGame(Nilka_Games::frame(), "qgame8.mp3", kRules) {}

void Nilka_Game8::onEnter() {
    DragGame::onEnter();
    drag().setNeeded(kPieces);
    // With a range of four, four different numbers are always 1, 2, 3 and 4, and only their order
    // changes.
    const int range = Nilka_Games::easy() ? kPieces : 9;
    // A repeated number would put the same picture on two boards, while each piece accepts only
    // its own board.
    const std::vector<int> values =
        DrawAgain::distinct(kPieces, [range] { return Nilka_Games::draw(range) + 1; }, 1, range, "board numbers");
    for (int i = 0; i < kPieces; ++i) {
        const int m = values[static_cast<size_t>(i)];
        engine::Sprite* board = Nilka_Pictures::add(this, "pz1.png", kBoard[i]);
        // The name holds the number twice: for 3 the inner call gives "3-" and the outer one
        // "3-3.png".
        Nilka_Pictures::addAtCentre(board, Nilka_Utilities::append(Nilka_Utilities::append("", m, "-"), m, ".png"));
    }
    for (int i = 0; i < kPieces; ++i) {
        const int m = values[static_cast<size_t>(i)];
        DragSprite* piece = DragSprite::itemWithSpriteFrameName1("pz2.png");
        drag().add(this, piece, kStart[i]);
        // Piece 0 starts at x 496 and belongs at 336 + 156, 480, which is 492, 480.
        piece->targetPoint = kBoard[i] + kBesideTheBoard;
        Nilka_Pictures::addAtCentre(piece, Nilka_Utilities::append("", m, ".png"));
        piece->sound = Nilka_Utilities::localizedSound(Nilka_Utilities::append("", m, ".mp3"));
    }
    addFrame({"Can you match the numbers?", "match_the_numbers", ""});
}
