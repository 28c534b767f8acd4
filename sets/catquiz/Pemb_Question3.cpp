/*
 * Supplies the shared pair question with memory cards. Each card is made showing its back and
 * carries the name of its face, which opening reveals and resting covers again.
 */
#include "sets/catquiz/Pemb_Question3.h"

#include "sets/catquiz/Pemb_Utilities.h"

namespace {

const PairQuestionProfile& memory() {
    static const PairQuestionProfile profile = {
        {{{3, 3, 170, 1.0f, {470, 440}}, {4, 4, 170, 1.0f, {360, 480}}, {6, 4, 140, 0.9f, {430, 480}}}},
        2,
        11,
        false,
        {"Can you find the matching cards?", "Can you find the matching cards?"},
        "find_marching_cards",
        {"matchCards_1.mp3", "matchCards_1.mp3"},
        "find_matching_cards.mp3",
        0.2f,
        0.75f,
        255,
    };
    return profile;
}

}  // namespace

Pemb_Question3::Pemb_Question3() : Pemb_PairQuestion(memory()) {}

Pemb_Question3* Pemb_Question3::create() { return engine::makeAutoreleased<Pemb_Question3>(); }

Pemb_Card* Pemb_Question3::makeCard(int number, bool) {
    Pemb_Card* card = newCard(kBackFrame, true);
    // The face is only stored here, for openCard to show. A number of 1 would give c1.png, the
    // same frame as the back.
    card->setFileName(Pemb_Utilities::append("c", number, ".png"));
    return card;
}

void Pemb_Question3::openCard(Pemb_Card* card) {
    showFrame(card, card->getFileName().c_str());
    flip(card);
}

void Pemb_Question3::restCard(Pemb_Card* card) {
    showFrame(card, kBackFrame);
    // Enabled again so that the card can be tapped in a later try.
    card->setEnabled(true);
}
