#pragma once
#include <string>

#include "engine/Geometry.h"
#include "shell/OverlayGame.h"
#include "shell/PairTurns.h"

namespace engine {
class Ref;
class Touch;
}  // namespace engine

// What one numbers pair game shows and says.
struct NumbersPairCards {
    // Names the game in log lines.
    const char* what;
    // The pictures of number n in the left and in the right block.
    std::string (*left)(int n);
    std::string (*right)(int n);
    // Said after "cardflip.mp3" when a card of number n is chosen; null: nothing more.
    std::string (*name)(int n);
    // How long after the second card the overlay praises a pair or corrects a mismatch.
    float reactionAfter;
    const char* questionText;
    const char* questionKey;
    // The spoken question: the English recording, and the other languages' one.
    const char* englishQuestion;
    const char* otherQuestion;
};

// The numbers pair games: eight different numbers of 1 to 9, each on a card of the left block
// and on a card of the right block, face up. Each block is 2 columns by 4 rows of cells 120
// apart, and each number takes a random free cell of each, so the two blocks hold the same
// numbers in orders of their own. The child chooses two cards (the turns of PairTurns); the
// overlay's praise or correction follows as the game says, and the eighth pair wins.
class NumbersPairGame : public OverlayGame {
public:
    static constexpr int kNumbers = 8;
    static constexpr int kHighest = 9;
    static constexpr int kCells = 8;
    static constexpr float kCardScale = 0.8f;

    void onEnter() override;
    void startGameSound(float dt) override;
    // Every touch that reaches the game is its own; only the cards' taps count.
    bool touchBegan(engine::Touch* touch) override;

    // The handler of every card.
    void flipCard(engine::Ref* card);

    // Where cell k (0 to 7, row by row from the top, left column first) of a block stands.
    static engine::Vec2 cell(bool rightBlock, int k, const engine::Size& visible);

    // The cards in pairs in drawing order, the left card first.
    const PairTurns& getTurns() const { return turns_; }

protected:
    NumbersPairGame(int gameId, const NumbersPairCards& cards);

private:
    static PairTurnsRules rulesOf(const NumbersPairCards& cards);
    MenuItemSpriteScale* addCard(const std::string& picture, int n, bool rightBlock, int cellIndex);

    NumbersPairCards cards_;
    PairTurns turns_;
};
