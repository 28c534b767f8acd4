#pragma once
#include "shell/GameFrame.h"
#include "shell/TapAnswers.h"

// Touch the five healthy foods among nine scattered on the screen: a food that is not healthy
// brings the correction and stays; a healthy one vanishes, and the fifth wins. Then no tap does
// anything.
class Orvi_Game11 : public GameFrame {
public:
    static constexpr int kHealthy = 5;
    static constexpr int kUnhealthy = 4;

    static Orvi_Game11* create() { return engine::makeAutoreleased<Orvi_Game11>(); }
    Orvi_Game11();

    void onEnter() override;
    // The action of every food.
    void answer(engine::Ref* sender);

    const TapAnswers& getAnswers() const { return answers_; }

private:
    void wrongTap();
    void rightTap(engine::MenuItem* item, const TapAnswers::Find& find);

    TapAnswers answers_;
};
