#pragma once
#include <string>

#include "engine/Geometry.h"
#include "shell/TapAnswers.h"

namespace engine {
class Node;
}
class MenuItemSpriteScale;

// The answer buttons of the numbers tap games on the tap-answer core: each a picture button of
// one picture for both states, tagged with what it shows (its number, its shape), alone in a
// menu at the game's origin (add) or with others in one (addTogether). A tap reaches the core,
// which runs the game's wrong step, or its right step once per right button; from the tap that
// brings the needed right answers in (one unless setNeeded says more) the game is answered and
// every tap does nothing.
class NumbersAnswers : public TapAnswers {
public:
    NumbersAnswers(engine::Node* game, WrongStep wrong, RightStep right);

    // A new button at the point, not yet in a menu; its taps are judged here.
    MenuItemSpriteScale* button(const std::string& picture, int tag, const engine::Vec2& at);

    bool isAnswered() const { return isWon(); }
};
