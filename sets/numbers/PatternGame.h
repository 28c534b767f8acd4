#pragma once
#include <optional>
#include <vector>

#include "sets/numbers/ModelAndFrames.h"

// What one game of the pattern family differs in.
struct PatternProfile {
    struct Range {
        int low, high;
    };

    int game;
    // The grid is side by side cells.
    int side;
    Range values;
    // The values at Advanced, for a game that reads the level.
    std::optional<Range> advancedValues;
    // The pictures are this followed by the value and ".png".
    const char* picture;
    // The tag of value v is tags[v - 1]; the value itself when empty.
    std::vector<int> tags;
    // The top-left cell and the model's centre, from the middle of the visible area.
    engine::Vec2 gridFromMiddle;
    engine::Vec2 modelFromMiddle;
    // Says the dragged piece's name by its tag.
    void (*sayName)(int tag);
    // Every drop writes the nearest cell's tag and the piece's.
    bool logsTags;
};

// The pattern games: a model of a grid of cards drawn from five values, the same grid empty
// beside it and the five cards at the bottom, to be used again and again. Each card is a piece
// whose tag says which cell it belongs in; any cell, filled or not, can be the nearest to a drop,
// so a card dropped next to a filled cell of its kind goes home. The last cell ends the game.
class PatternGame : public ModelAndFrames {
public:
    static constexpr int kValues = 5;
    static constexpr float kCardScale = 0.65f;
    static constexpr float kLiftScale = 0.8f;
    static constexpr float kModelScale = 0.6f;
    static constexpr float kCellStep = 100;
    static constexpr float kCardsFromMiddle = -260;
    static constexpr float kCardStep = 125;
    static constexpr float kCardsHeight = 78;

    void onEnter() override;
    void startGameSound(float dt) override;

    // The five values as drawn; the loose cards show them in this order.
    const std::vector<int>& getValues() const { return values_; }
    // The value in each cell, in row order, top row first.
    const std::vector<int>& getCells() const { return cells_; }
    const PatternProfile& getPattern() const { return pattern_; }

protected:
    explicit PatternGame(const PatternProfile& pattern);

private:
    int tagOf(int value) const;
    void sayName(DragPiece* piece) override;
    void judging(engine::Node* nearest, DragPiece* piece) override;

    const PatternProfile& pattern_;
    std::vector<int> values_;
    std::vector<int> cells_;
};
