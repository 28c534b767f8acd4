#pragma once
#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "sets/catquiz/Pemb_Question.h"

// What the pick-one-shape questions differ in as data.
struct OddOneOutProfile {
    float spacing;
    const char* englishTitle;
    const char* titleKey;
    const char* englishSound;
    const char* sound;  // the other languages, through the localised sounds
};

// The questions in which one shape of a few is the answer: the different one, the biggest or
// the smallest. One right tap wiggles it and ends the question; a wrong tap gets the cat's
// shake and the wrong voice, and the child tries again.
class Pemb_OddOneOutQuestion : public Pemb_Question {
public:
    static constexpr int kMostCards = 12;
    static constexpr int kCardZ = 5;

    struct Layout {
        int shapes;
        int columns;
        engine::Vec2 first;  // the card in slot 0
    };
    // The same grids for every type, by difficulty.
    static const std::array<Layout, 3>& layouts();

    // What a card shows.
    struct Look {
        std::string frame;
        float scale;
    };

    void touchCard(engine::Ref* sender);
    void askQuestion(float dt);

    void onEnter() override;
    void onExit() override;

    int getCardCount() const { return cardCount_; }
    int getTargetSlot() const { return targetSlot_; }
    Pemb_Card* cardAt(int slot) const;

protected:
    explicit Pemb_OddOneOutQuestion(const OddOneOutProfile& profile) : profile_(profile) {}

    // Drawn once, after the target slot: the shape the cards share.
    virtual void drawShape() = 0;
    // Drawn slot by slot.
    virtual Look lookFor(bool target) = 0;

private:
    const OddOneOutProfile& profile_;
    std::array<engine::RefPtr<Pemb_Card>, kMostCards> slots_;
    int cardCount_ = 0;
    int targetSlot_ = 0;
};
