#pragma once
#include <vector>

#include "shell/GameFrame.h"

namespace engine {
class MenuItemSprite;
}

// Tell the time: the clock's one hand points at an hour of 1 to 11, and the child taps that
// number among four number buttons, or two for the younger children. A wrong button says its hour
// and stays; once the right one is tapped no button does anything.
class Nilka_Game9 : public GameFrame {
public:
    static Nilka_Game9* create() { return engine::makeAutoreleased<Nilka_Game9>(); }
    Nilka_Game9();

    void onEnter() override;

    // The buttons' actions.
    void rightAnswer(engine::Ref* sender);
    void wrongAnswer(engine::Ref* sender);

    int getHour() const { return hour_; }
    bool isFinished() const { return finished_; }
    // In the order of their places, left to right.
    const std::vector<engine::MenuItemSprite*>& getButtons() const { return buttons_; }

private:
    void addButton(int hour, int place, void (Nilka_Game9::*action)(engine::Ref*));
    // The button's hour, said when it is tapped.
    static void sayHour(engine::Ref* button);

    int hour_ = 0;
    bool finished_ = false;
    std::vector<engine::MenuItemSprite*> buttons_;
};
