#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "sets/catquiz/Pemb_Question.h"

// What the pair questions differ in, beyond the looks their classes give the cards.
struct PairQuestionProfile {
    struct Layout {
        int pairs;
        int columns;
        float spacing;
        float scale;
        engine::Vec2 first;  // the card in slot 0
    };
    std::array<Layout, 3> layouts;  // by difficulty
    int lowestNumber;               // picture numbers lowestNumber .. lowestNumber + numberRange - 1
    int numberRange;
    // Types that speak their question in one of two variants draw it with rand().
    bool variants;
    const char* englishTitles[2];
    const char* titleKey;
    const char* englishSounds[2];
    const char* sound;  // the other languages, through the localised sounds
    float rearmDelay;
    // The found pair's fade: after this delay, over kPairFadeSeconds.
    float pairFadeDelay;
    int burstZ;
};

// The core of the pair questions: the deal onto a grid of slots, the two-tap try and its
// re-arm. A try opens one card, then a second; same numbers leave play with a cheer (or end
// the question on the last pair), different ones bring the wrong feedback.
class Pemb_PairQuestion : public Pemb_Question {
public:
    static constexpr int kMostCards = 12;
    static constexpr int kCardZ = 5;
    static constexpr float kPairFadeSeconds = 0.3f;

    // The action of every card.
    void touchCard(engine::Ref* sender);
    // The spoken question: once after set-up, and the speaker button's action.
    void askQuestion(float dt);
    // The re-arm after a try that did not end the question.
    void canPlayAgain(float dt);

    void onEnter() override;
    void onExit() override;

    int getCardCount() const { return cardCount_; }
    int getPairsToFind() const { return pairsToFind_; }
    int getPairsFound() const { return pairsFound_; }
    bool isTouchAllowed() const { return touchAllowed_; }
    bool isFirstOpen() const { return firstOpen_; }
    int getTitleVariant() const { return titleVariant_; }
    // The card dealt to the slot, or null past the card count.
    Pemb_Card* cardAt(int slot) const;
    bool isInPlay(int slot) const;

protected:
    explicit Pemb_PairQuestion(const PairQuestionProfile& profile) : profile_(profile) {}

    // The card for a picture number, with its pictures; the core sets its place and numbers.
    virtual Pemb_Card* makeCard(int number, bool firstOfPair) = 0;
    // How a tapped card shows it is open: it wiggles, then flips.
    virtual void openCard(Pemb_Card* card);
    // Both cards of a found pair fade with a burst each.
    virtual void pairFound(Pemb_Card* first, Pemb_Card* second);
    // Called once at a re-arm before every card still in play is rested.
    virtual void endTry() {}
    // A card still in play at the re-arm: it stops wiggling and takes taps again.
    virtual void restCard(Pemb_Card* card);

    // A card of this question whose pictures all show the frame; three pictures when a
    // disabled one is asked for.
    Pemb_Card* newCard(const std::string& frame, bool withDisabled = false);
    // The open card is drawn at once, takes no more taps and sounds its flip.
    static void flip(Pemb_Card* card);
    // Sets a sprite frame on every picture the card has.
    static void showFrame(Pemb_Card* card, const char* frame);

    // The cards of the current (or last) try.
    Pemb_Card* firstCard() const { return firstCard_.get(); }
    Pemb_Card* secondCard() const { return secondCard_.get(); }

private:
    void dealCards();
    engine::Vec2 slotPosition(int slot) const;
    void closeTry(Pemb_Card* card);
    const PairQuestionProfile::Layout& layout() const;

    const PairQuestionProfile& profile_;
    std::array<engine::RefPtr<Pemb_Card>, kMostCards> cards_;
    std::array<bool, kMostCards> inPlay_{};
    bool firstOpen_ = false;
    int firstNumber_ = 0;
    int firstSlot_ = -1;
    engine::RefPtr<Pemb_Card> firstCard_;
    engine::RefPtr<Pemb_Card> secondCard_;
    int cardCount_ = 0;
    bool touchAllowed_ = true;
    int pairsFound_ = 0;
    int pairsToFind_ = 0;
    int titleVariant_ = 1;
};
