#pragma once
#include <array>

#include "shell/ColouringTapGame.h"

namespace engine {
class Sprite;
}

// Use the pattern and paint the shapes: four shapes stand in a coloured pattern on the board, and
// each of the same four below is painted with the crayon of its colour there. A tap is judged by
// the active crayon, so a painted shape stays tappable and a wrong crayon on it is corrected.
class Dravo_Game12 : public ColouringTapGame {
public:
    static constexpr int kShapes = 4;

    static Dravo_Game12* create();
    Dravo_Game12();

    // Judged by the crayon the shape's number asks for.
    void answer(engine::Ref* sender) override;

    int getAnswered() const { return answered_; }
    // The pattern's outlines and fills, in drawing order left to right.
    engine::Sprite* getPatternShape(int i) const { return pattern_[static_cast<size_t>(i)].outline; }
    engine::Sprite* getPatternFill(int i) const { return pattern_[static_cast<size_t>(i)].fill; }

protected:
    void addItems() override;
    Title title() const override;

private:
    struct PatternShape {
        engine::Sprite* outline = nullptr;
        engine::Sprite* fill = nullptr;
    };
    int activeCrayon();

    std::array<PatternShape, kShapes> pattern_{};
    int answered_ = 0;
};
