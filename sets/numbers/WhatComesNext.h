#pragma once
#include <string>
#include <vector>

#include "shell/DragPieces.h"

namespace engine {
class Sprite;
}

// The what-comes-next games: a row of six pictures following a pattern whose sixth, the answer
// item, is hidden behind an empty box standing on the row's base line, and choices below; the
// child drags the one that comes next, which carries kRightTag. The pattern's kind alternates
// from one play to the next under the game's key. Once answered, the answer shows in the row and
// no touch is taken.
class WhatComesNext : public DragPieces {
public:
    static constexpr int kRightTag = 10;
    static constexpr int kRowLength = 6;
    // A piece taken grows to this times its scale, and shrinks back, in kResizeSeconds.
    static constexpr float kGrowth = 1.1f;
    static constexpr float kResizeSeconds = 0.2f;

    void onEnter() override;
    void startGameSound(float dt) override;

    bool getKind() const { return kind_; }
    // The six items of the row from left to right, the answer item last.
    const std::vector<engine::Sprite*>& getRow() const { return row_; }
    engine::Sprite* getAnswerItem() const { return row_.empty() ? nullptr : row_.back(); }
    engine::Sprite* getBox() const { return box_; }
    bool isFinished() const { return finished_; }

protected:
    WhatComesNext(int gameId, const char* kindKey);

    // The next item of the row, at the scale; the caller places it.
    engine::Sprite* addToRow(const std::string& picture, float scale);
    // Hides the sixth item and stands the empty box over it on the base line.
    void closeRow(float baseLine);
    // The game is won: sparkles, the overlay's praise after the delay, its ending, no more touches.
    void win(const engine::Vec2& sparklesAt, float delay);
    // The answer shows in the row in place of the box and the piece dragged there.
    void showAnswer(DragPiece* piece);

private:
    bool kind_;
    std::vector<engine::Sprite*> row_;
    engine::Sprite* box_ = nullptr;
    bool finished_ = false;
};
