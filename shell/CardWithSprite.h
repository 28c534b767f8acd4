#pragma once
#include "engine/MenuItem.h"

// Gives a set's card class (Card, a thin class over Base) the factories its games call, so each
// set's card is made as its own type from the shared card.
template <class Card, class Base>
class CardWithSprite : public Base {
public:
    template <class T>
    static Card* cardWithSprite(engine::Node* normal, engine::Node* selected, T* target,
                                void (T::*action)(engine::Ref*)) {
        return cardWithSprite(normal, selected, nullptr, target, action);
    }
    template <class T>
    static Card* cardWithSprite(engine::Node* normal, engine::Node* selected, engine::Node* disabled, T* target,
                                void (T::*action)(engine::Ref*)) {
        auto* card = engine::makeAutoreleased<Card>();
        card->setNormalImage(normal);
        card->setSelectedImage(selected);
        card->setDisabledImage(disabled);
        card->setTarget(target, action);
        return card;
    }
};
