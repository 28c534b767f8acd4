#pragma once
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

// Numbers game 23: one shape three times, small, middle and big, in a row in random order; the
// child touches the biggest, or in the next play the smallest. One right tap wins; wrong taps
// are corrected as often as they come.
class Sulo_Game_Touch_Small_Big_Shape : public OverlayGame {
public:
    static constexpr int kGameId = 23;
    static constexpr const char* kKindKey = "gamne_touch_small";
    static constexpr int kSizes = 3;
    static constexpr float kScales[kSizes] = {0.25f, 0.45f, 0.7f};
    static constexpr float kSlotStep = 290;
    static constexpr float kNameAfterQuestion = 1.3f;

    static engine::Scene* scene();
    static Sulo_Game_Touch_Small_Big_Shape* create();
    Sulo_Game_Touch_Small_Big_Shape();

    void onEnter() override;
    // In English the question, then the shape's name 1.3 s later; elsewhere the question alone,
    // which names no shape.
    void startGameSound(float dt) override;
    void finishGameSound(float dt);

    bool asksBiggest() const { return biggest_; }
    // The shape's index (NumbersShapes).
    int getShape() const { return shape_; }
    // Smallest first, then the middle one and the biggest.
    const NumbersAnswers& getAnswers() const { return answers_; }

private:
    void rightAnswer(engine::MenuItem* shape);
    void wrongAnswer();

    bool biggest_;
    int shape_;
    NumbersAnswers answers_;
    SpokenQuestion question_;
};
