#pragma once
#include <array>

#include "sets/catquiz/Pemb_PairQuestion.h"

// Question type 6: cards that all look alike and each play a sound; the child pairs the cards
// that sound the same. An open card shows it is playing and a dancing note sits on it.
class Pemb_Question6 : public Pemb_PairQuestion {
public:
    static constexpr const char* kCardFrame = "sm.png";
    static constexpr const char* kPlayingFrame = "sm_card.png";
    static constexpr const char* kNoteFrame = "sm_1.png";
    static constexpr int kNoteZ = 255;
    static constexpr float kOffScreen = 10000;

    static Pemb_Question6* create();

    Pemb_Question6();

    void onEnter() override;
    void onExit() override;

    // The note on the first (0) or second (1) card of a try.
    engine::Sprite* getNote(int which) const { return notes_[static_cast<size_t>(which)].get(); }

protected:
    Pemb_Card* makeCard(int number, bool firstOfPair) override;
    // Every tap sounds the card; the first tap of a card in a try also marks it playing.
    void openCard(Pemb_Card* card) override;
    void pairFound(Pemb_Card* first, Pemb_Card* second) override;
    void endTry() override;

private:
    void hideNotes();

    std::array<engine::RefPtr<engine::Sprite>, 2> notes_;
};
