#pragma once
#include "shell/DialGame.h"

namespace engine {
class MenuItemSprite;
}  // namespace engine

// Turn the dial's needle to the number shown beside it. The needle spins once as the game opens;
// the first touch stops the spin, so the needle is always where the finger left it. A right
// setting lights the centre button.
class Nilka_Game7 : public DialGame {
public:
    static Nilka_Game7* create() { return engine::makeAutoreleased<Nilka_Game7>(); }
    Nilka_Game7();

    void onEnter() override;

    // The dial's centre button, which does nothing.
    void answer2(engine::Ref* sender);

    engine::Sprite* getNeedle() const { return getHand(); }
    engine::MenuItemSprite* getCentreButton() const { return centre_; }

protected:
    void rightSetting() override;

private:
    engine::MenuItemSprite* centre_ = nullptr;
};
