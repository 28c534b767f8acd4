#pragma once
#include "shell/SpriteItem.h"

// Gives a set's card class (Card, a thin class over Base) the factories its games call, so each
// set's card is made as its own type from the shared card.
template <class Card, class Base>
class CardWithSprite : public Base {
public:
    template <class T>
    static Card* cardWithSprite(engine::Node* normal, engine::Node* selected, T* target,
                                void (T::*action)(engine::Ref*)) {
        return makeSpriteItem<Card>(normal, selected, nullptr, target, action);
    }
    template <class T>
    static Card* cardWithSprite(engine::Node* normal, engine::Node* selected, engine::Node* disabled, T* target,
                                void (T::*action)(engine::Ref*)) {
        return makeSpriteItem<Card>(normal, selected, disabled, target, action);
    }
};
