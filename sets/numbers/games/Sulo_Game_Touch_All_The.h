#pragma once
#include "sets/numbers/FindEveryAnswer.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

// Numbers game 21: nine shapes in a three-by-three grid, two to six of them the shape asked for
// and the rest one other shape. The child touches every asked shape; each spins away, every tap
// says the tapped shape's name, and the last asked shape found wins.
class Sulo_Game_Touch_All_The : public OverlayGame {
public:
    static constexpr int kGameId = 21;
    static constexpr int kColumns = 3;
    static constexpr int kCells = kColumns * kColumns;
    static constexpr int kFewestAsked = 2;
    static constexpr int kMostAsked = 6;
    static constexpr float kShapeScale = 0.4f;
    static constexpr float kCellStep = 185;

    static engine::Scene* scene();
    static Sulo_Game_Touch_All_The* create();
    Sulo_Game_Touch_All_The();

    void onEnter() override;
    // "Touch all the", then the shapes' word: in English 1 s later, elsewhere after the
    // language's own pause.
    void startGameSound(float dt) override;
    void finishGameSound(float dt);

    // Shape indexes (NumbersShapes) of the asked shape and the other one, and how many are asked.
    int getAsked() const { return asked_; }
    int getOther() const { return other_; }
    int getNeeded() const { return answers_.needed(); }
    // The asked shapes first, then the others.
    const FindEveryAnswer& getAnswers() const { return answers_; }

private:
    void rightAnswer(engine::MenuItem* shape, const TapAnswers::Find& find);
    void wrongAnswer(engine::MenuItem* shape);

    int asked_;
    int other_;
    FindEveryAnswer answers_;
    SpokenQuestion question_;
};
