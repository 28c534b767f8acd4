/*
 * Makes buttons that show one picture in both states and send their taps to the tap-answer core.
 */
#include "sets/numbers/NumbersAnswers.h"

#include <utility>

#include "shell/MenuItemSpriteScale.h"

NumbersAnswers::NumbersAnswers(engine::Node* game, WrongStep wrong, RightStep right)
    : TapAnswers(game, std::move(wrong), std::move(right)) {}

MenuItemSpriteScale* NumbersAnswers::button(const std::string& picture, int tag, const engine::Vec2& at) {
    // The cast makes the target's type match the class whose answer method is passed.
    MenuItemSpriteScale* item =
        MenuItemSpriteScale::itemWithFiles(picture, picture, static_cast<TapAnswers*>(this), &TapAnswers::answer);
    item->setTag(tag);
    item->setPosition(at);
    return item;
}
