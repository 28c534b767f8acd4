/*
 * Supplies the shared pair question with the sock layouts and wording, and makes the cards.
 */
#include "sets/catquiz/Pemb_Question5.h"

#include "sets/catquiz/Pemb_Utilities.h"

namespace {

const PairQuestionProfile& socks() {
    static const PairQuestionProfile profile = {
        {{{3, 3, 170, 1.0f, {470, 415}}, {4, 4, 150, 0.9f, {360, 435}}, {6, 4, 150, 0.8f, {430, 455}}}},
        1,
        7,
        true,
        {"Pair the socks.", "Can you pair the socks?"},
        "pair_socks",
        {"matchPairs_1.mp3", "matchPairs_2.mp3"},
        "pairs_socks.mp3",
        0.2f,
        0,
        // Under the sock menus.
        0,
    };
    return profile;
}

}  // namespace

Pemb_Question5::Pemb_Question5() : Pemb_PairQuestion(socks()) {}

Pemb_Question5* Pemb_Question5::create() { return engine::makeAutoreleased<Pemb_Question5>(); }

// Both socks of a pair use the same frame, so the flag is ignored: number 3 gives so3.png twice.
Pemb_Card* Pemb_Question5::makeCard(int number, bool) { return newCard(Pemb_Utilities::append("so", number, ".png")); }
