#pragma once
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

// Numbers game 22: nine shapes in a three-by-three grid, two to seven of them the shape asked
// for and the rest one other shape; the child taps how many of the asked shape there are among
// three numbers. After the right number the asked shapes are counted aloud in reading order,
// one every 0.8 s, each pulsing on its turn, and the game is won one tick after the last.
class Sulo_Game_How_Many_See : public OverlayGame {
public:
    static constexpr int kGameId = 22;
    static constexpr int kColumns = 3;
    static constexpr int kCells = kColumns * kColumns;
    static constexpr int kFewestAsked = 2;
    static constexpr int kMostAsked = 7;
    static constexpr int kHighestWrong = 9;
    static constexpr int kButtons = 3;
    static constexpr float kShapeScale = 0.29f;
    static constexpr float kCountedScale = 0.4f;
    static constexpr float kPulseHalf = 0.25f;
    static constexpr float kCountEvery = 0.8f;

    // Builds its own layer: the game has no factory of its own.
    static engine::Scene* scene();
    Sulo_Game_How_Many_See();

    void onEnter() override;
    // In English "How many", the shapes' word 0.9 s later and "do you see" 1.9 s after the
    // start; elsewhere the prompt and the word after the language's own pause.
    void startGameSound(float dt) override;
    void finishGameSound(float dt);
    void finishGameSound2(float dt);
    // One tick of the count after the right number: the next asked shape in reading order, or
    // the end of the game when none is left.
    void countShapes(float dt);

    // Shape numbers (NumbersShapes::numbered) of the asked shape and the other one.
    int getAsked() const { return asked_; }
    int getOther() const { return other_; }
    int getCount() const { return count_; }
    int getCounted() const { return counted_; }
    // The nine shapes in the order they were placed: the asked ones first.
    const std::vector<engine::Sprite*>& getShapes() const { return shapes_; }
    // The grid's cells in reading order.
    const std::vector<engine::Vec2>& getCells() const { return cells_; }
    // The right number first, then the two wrong ones.
    const NumbersAnswers& getAnswers() const { return answers_; }

private:
    struct Placed {
        engine::RefPtr<engine::Sprite> shape;
        int cell;
    };
    void placeShapes();
    void addButtons(const int (&numbers)[kButtons]);
    void rightAnswer(engine::MenuItem* button);
    void wrongAnswer(engine::MenuItem* button);
    void countEnded();

    int asked_;
    int other_;
    int count_;
    NumbersAnswers answers_;
    SpokenQuestion question_;
    std::vector<engine::Vec2> cells_;
    std::vector<engine::Sprite*> shapes_;
    // The shapes still to count among; an asked shape leaves it when it is counted.
    std::vector<Placed> uncounted_;
    int counted_ = 0;
};
