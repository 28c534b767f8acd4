#pragma once
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// Numbers game 4: a robot waits in an elevator beside a panel of ten floor buttons, and the child
// sends it to the asked floor. The panel shows 1 to 10 at Normal, 11 to 20 or 21 to 30 at
// Advanced; the floor asked is never the panel's last. One right tap wins: the other buttons
// vanish and the elevator leaves, down from the five lower floors, up from the five upper ones.
class Sulo_Game_Elevator : public OverlayGame {
public:
    static constexpr int kGameId = 4;
    static constexpr int kFloors = 10;
    static constexpr float kButtonScale = 0.5f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kLeaveSeconds = 2.75f;
    static constexpr float kEnglishNumberDelay = 2.5f;

    static engine::Scene* scene();
    static Sulo_Game_Elevator* create();

    void onEnter() override;
    void startGameSound(float dt) override;
    // The asked floor, the second part of the question.
    void finishGameSound(float dt);

    // Every touch that reaches the game is its own; only the buttons' taps count.
    bool touchBegan(engine::Touch* touch) override;

    int getTarget() const { return target_; }
    engine::Sprite* getElevator() const { return elevator_; }
    engine::Sprite* getRobot() const { return robot_; }
    // The floor buttons in panel order, the lowest first.
    const NumbersAnswers& getButtons() const { return buttons_; }

    Sulo_Game_Elevator();

private:
    void rightAnswer(engine::MenuItem* button);
    void wrongAnswer(engine::MenuItem* button);

    int target_ = 1;
    engine::Sprite* elevator_ = nullptr;
    engine::Sprite* robot_ = nullptr;
    NumbersAnswers buttons_;
    SpokenQuestion question_;
};
