#pragma once
#include <array>
#include <string>

#include "engine/Geometry.h"
#include "shell/GameFrame.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine
class FlipCard;

// Where a card game lays out its cards: four to a row from the first card's place, left to right,
// then row by row downwards.
struct PairCardLayout {
    int pairs;
    float scale;
    engine::Vec2 first;
    float columnStep;
    float rowStep;
};

// A card's pictures (sprite frames) and its sound file.
struct PairCardLook {
    std::string normal;
    std::string selected;
    // What the card shows face up.
    std::string face;
    // Empty for none.
    std::string sound;
};

// What one card game is, beyond its grid.
struct PairCardRules {
    GameFrame::Title title;
    // Spoken through the localised sounds.
    const char* question;
    // The question is spoken before the title is built rather than after the speaker.
    bool askBeforeTitle;
    // The values paired: lowestValue to lowestValue + valueRange − 1.
    int lowestValue;
    int valueRange;
    // The look of a card of a value; firstOfValue: the first card of that value in slot order.
    PairCardLook (*look)(int value, bool firstOfValue);
    const char* tapSound;
    // A tap plays the card's sound file.
    bool saysCard;
    // A matched card waits this long before it fades.
    float fadeDelay;
    // After a judged pair the cards still in play turn face down again.
    bool turnsFaceDown;
};

// The card games in which the child taps two cards and a pair with the same number fades away:
// the deal onto the grid, the frame, and the tap cycle. A tap turns the card face up, wiggles and
// disables it; the second card of a pair is judged (a pair: fade, sparkles and the host's praise,
// or the end of the game on the last one; otherwise the host's correction), and input stays
// closed until canPlayAgain 0.2 s later rests the cards still in play. The set gives its card
// class and the layout the game plays at; each game is its rules.
class PairCardGame : public GameFrame {
public:
    static constexpr int kMostCards = 16;
    static constexpr int kColumns = 4;
    static constexpr int kCardZ = 5;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kPlayAgainAfter = 0.2f;

    // Deals the cards, then builds the frame.
    void onEnter() override;

    // The action of every card.
    void touchCard(engine::Ref* sender);
    // Opens the board again after a judged pair that did not end the game.
    void canPlayAgain(float dt);

    // The card of a slot, null past the card count.
    FlipCard* cardAt(int slot) const;
    bool isInPlay(int slot) const;
    int getCardCount() const { return cardCount_; }
    int getPairsNeeded() const { return pairsNeeded_; }
    int getMatchedPairs() const { return matchedPairs_; }
    bool isPlaying() const { return playing_; }
    bool isInputOpen() const { return inputOpen_; }
    bool isFirstChosen() const { return firstChosen_; }

protected:
    PairCardGame(const GameFrameProfile& frame, const PairCardRules& rules);

    // Read once, when the game is shown.
    virtual const PairCardLayout& layout() const = 0;
    // The set's card made from these pictures, with touchCard as its action.
    virtual FlipCard* newCard(engine::Node* normal, engine::Node* selected) = 0;
    template <class Card>
    FlipCard* cardOf(engine::Node* normal, engine::Node* selected) {
        return Card::cardWithSprite(normal, selected, this, &PairCardGame::touchCard);
    }

private:
    void deal();
    void addCard(int slot, int value, bool firstOfValue, const PairCardLayout& grid);
    void judge(FlipCard* second);
    void fadeOut(FlipCard* card) const;

    const PairCardRules& rules_;
    std::array<FlipCard*, kMostCards> cards_{};
    std::array<bool, kMostCards> inPlay_{};
    bool firstChosen_ = false;
    int firstNumber_ = 0;
    int firstIndex_ = -1;
    int cardCount_ = 0;
    bool inputOpen_ = true;
    int matchedPairs_ = 0;
    int pairsNeeded_ = 0;
    bool playing_ = false;
};
