#pragma once
#include <vector>

#include "shell/DragPieces.h"

namespace engine {
class Sprite;
}

// What the two sorting games differ in: the numbers drawn, (draw() % highest) + 1, and the box
// pictures, prefix + number + ".png".
struct SortNumbersProfile {
    int highest;
    const char* boxPrefix;
};

// The numbers set's sorting games: nine number pictures, three each of three different numbers,
// in two rows, and three boxes of those numbers in random order below. The child drags every
// picture into the box of its number, the one whose centre is nearest: a right one shrinks away,
// a wrong one goes home with the correction, one that was hardly moved goes home silently. The
// ninth right drop wins; the game keeps taking touches, finding nothing left to take.
class SortNumbersGame : public DragPieces {
public:
    static constexpr int kNumbers = 3;
    static constexpr float kItemScale = 0.5f;
    // A touch takes an item inside this many times its picture's own size.
    static constexpr float kHitFactor = 1.1f;
    static constexpr float kBoxStep = 250;
    static constexpr float kBoxesLeftOfMiddle = 255;
    static constexpr float kBoxAboveBottom = 25;
    // A release nearer its start than this goes home and counts for nothing.
    static constexpr float kTapDistance = 40;
    static constexpr float kShrinkSeconds = 0.2f;

    void onEnter() override;
    void startGameSound(float dt) override;

    // a, b and c as drawn.
    const std::vector<int>& getNumbers() const { return numbers_; }
    // In box order.
    const std::vector<engine::Sprite*>& getBoxes() const { return boxes_; }
    // Not yet sorted, in place order.
    std::vector<DragPiece*> getItems() const;

protected:
    SortNumbersGame(int gameId, const SortNumbersProfile& profile);

    void dropped(DragPiece* item, const engine::Vec2& p) override;

private:
    void rightDrop(DragPiece* item, engine::Sprite* box);

    std::vector<int> numbers_;
    std::vector<engine::Sprite*> boxes_;
};
