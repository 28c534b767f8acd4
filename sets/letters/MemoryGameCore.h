#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "sets/letters/LettersGameFrame.h"

namespace engine {
class Sprite;
}
class MenuItemSpriteScale;

// The turns of the letters card games: the child chooses two cards, a pair sparkles away and is
// shown large in the middle, a wrong pair earns the cat's wrong reaction and locks the cards for
// a moment; the game is won when every card is matched. The face-down games deal six pairs with
// a surprise card (number 27) that clears itself and its twin on the first tap.
// A card keeps its state in its button: game flag 1 "open", game flag 2 "matched", and the
// pictures of a turned card in the picture slots.
class MemoryGameCore : public LettersGameFrame {
public:
    // What sets one card game apart from another in the turns.
    struct Rules {
        const char* englishTitle;
        const char* titleKey;
        int backgroundZ;
        // Seconds from a wrong pair to the cat's reaction; 0 reacts at once.
        float wrongReactionDelay;
        // The send-off after the last pair: the cat's delayed flight, or praise and the flight.
        bool quietSendOff;
        float winDelay;
        // Rows are lifted by (W - 420) / 2 divided by this.
        int rowLiftDivisor;
    };

    static constexpr float kWrongReactionDelay = 0.6f;
    static constexpr float kUnlockDelay = 0.65f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kCardScale = 0.33f;
    static constexpr int kBigCardZ = 1000;

    void onEnter() override;
    void onExit() override;

    void btnTappedCard(engine::Ref* sender);
    // Ends the lock of a wrong pair and turns every unmatched card face down again.
    virtual void flipCardsBack(float dt);
    // The cat's wrong-answer reaction.
    void delayWrong(float dt);

    static bool isOpen(const MenuItemSpriteScale* card);
    static bool isMatched(const MenuItemSpriteScale* card);

    const std::vector<engine::RefPtr<MenuItemSpriteScale>>& getCards() const { return cards_; }
    int getOpenCount() const { return openCount_; }
    bool isLocked() const { return locked_; }
    int getFirstNumber() const { return firstNumber_; }
    int getSecondNumber() const { return secondNumber_; }

protected:
    explicit MemoryGameCore(const Rules& rules);

    // Lays out the game's cards, each through addCard: by default the six pairs face down,
    // "card-back.png" on twelve slots.
    virtual void deal();
    // The sound of a tap on a card.
    virtual std::string cardSound(int number) const;
    // Shows a card's face side as it is chosen; face-up cards show nothing more.
    virtual void turnCard(MenuItemSpriteScale* card);
    // What the big card of a pair holds: its letter in the middle.
    virtual void fillBigCard(engine::Sprite* big, int number) const;
    // The sound after a pair that is not the last, if any.
    virtual std::string pairSound(int number) const;

    // A card button of the picture alone in a menu of its own, tagged with its number.
    MenuItemSpriteScale* addCard(const std::string& picture, int number, int slot);
    // The card's face picture centred on it, kept in picture slot 1.
    engine::Sprite* addFace(MenuItemSpriteScale* card) const;
    // Slot k of the four-column grid, in the layer's units.
    engine::Vec2 slotPosition(int slot) const;

private:
    void resolveTurn(MenuItemSpriteScale* tapped);
    void rightPair(MenuItemSpriteScale* tapped);
    void wrongPair();
    void showBigCard(MenuItemSpriteScale* tapped, int number, bool surprise);
    // Stops and stands up every card not matched; matched ones keep shrinking out of sight.
    void standUnmatchedCards();
    bool allMatched() const;
    static void wobble(MenuItemSpriteScale* card);
    static void markMatched(MenuItemSpriteScale* card);

    Rules rules_;
    std::vector<engine::RefPtr<MenuItemSpriteScale>> cards_;
    int openCount_ = 0;
    bool locked_ = false;
    int firstNumber_ = 0;
    int secondNumber_ = 0;
};
