#pragma once
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine

// Numbers game 8: two number cards side by side, and the child taps the higher one, or in the
// next play the lower one. At Normal the numbers are 1 to 9 and each card shows as many dots;
// at Advanced they are 11 to 30, without dots. One right tap wins; wrong taps are corrected as
// often as they come.
class Sulo_Game_Bigger_Smaller : public OverlayGame {
public:
    static constexpr int kGameId = 8;
    static constexpr const char* kKindKey = "bigger_smaller_is";
    static constexpr float kCardFromMiddle = 150;
    // The dot picture's centre on the card.
    static constexpr float kDotsHeight = 190;
    static constexpr float kShrinkSeconds = 0.7f;

    static engine::Scene* scene();
    static Sulo_Game_Bigger_Smaller* create();

    void onEnter() override;
    void startGameSound(float dt) override;

    bool asksHigher() const { return higher_; }
    // Card a first, then card b.
    const NumbersAnswers& getAnswers() const { return answers_; }

    Sulo_Game_Bigger_Smaller();

private:
    void addDots(engine::MenuItem* card) const;
    void rightAnswer(engine::MenuItem* card);
    void wrongAnswer(engine::MenuItem* card);

    bool higher_;
    NumbersAnswers answers_;
};
