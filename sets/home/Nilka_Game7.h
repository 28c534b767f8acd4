#pragma once
#include "shell/GameFrame.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Turn the dial's needle to the number shown beside it: the needle points at the finger wherever
// it lands and snaps to the nearest eighth of a turn on release. The needle spins once as the game
// opens; the first touch stops the spin, so the needle is always where the finger left it.
class Nilka_Game7 : public GameFrame {
public:
    static Nilka_Game7* create() { return engine::makeAutoreleased<Nilka_Game7>(); }
    Nilka_Game7();

    void onEnter() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The dial's centre button, which does nothing.
    void answer2(engine::Ref* sender);

    engine::Sprite* getNeedle() const { return needle_; }
    engine::MenuItemSprite* getCentreButton() const { return centre_; }
    int getTargetAngle() const { return targetAngle_; }
    bool isTurning() const { return turning_; }
    bool isFinished() const { return finished_; }

private:
    void pointAt(const engine::Vec2& p);

    bool turning_ = false;
    engine::Sprite* needle_ = nullptr;
    engine::MenuItemSprite* centre_ = nullptr;
    int targetAngle_ = 0;
    bool finished_ = false;
};
