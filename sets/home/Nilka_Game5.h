#pragma once
#include "shell/DragGame.h"

namespace engine {
class Sprite;
}

// Build the clock: drag the twelve numbers onto the empty face; the hand turns to each number as
// it is placed, and a number in its place says its hour when touched. For the younger children
// the odd numbers are already in place.
class Nilka_Game5 : public DragGame {
public:
    static Nilka_Game5* create() { return engine::makeAutoreleased<Nilka_Game5>(); }
    Nilka_Game5();

    void onEnter() override;

    engine::Sprite* getHand() const { return hand_; }

protected:
    void passing(DragPiece* piece, const engine::Vec2& p) override;
    void landed(DragPiece* piece) override;

private:
    engine::Sprite* hand_ = nullptr;
};
