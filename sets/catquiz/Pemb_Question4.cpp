/*
 * Supplies the shared pair question with pictures and shadows, two different frames joined by one
 * number.
 */
#include "sets/catquiz/Pemb_Question4.h"

#include "sets/catquiz/Pemb_Utilities.h"

namespace {

const PairQuestionProfile& shadows() {
    static const PairQuestionProfile profile = {
        {{{3, 3, 170, 1.0f, {470, 440}}, {4, 4, 170, 1.0f, {360, 480}}, {6, 4, 140, 0.9f, {430, 480}}}},
        6,
        7,
        false,
        {"Match each picture and its shadow.", "Match each picture and its shadow."},
        "match_picture_shadow",
        {"match_Shapes1.mp3", "match_Shapes1.mp3"},
        "match_picture_shadow.mp3",
        0.2f,
        0,
        255,
    };
    return profile;
}

}  // namespace

Pemb_Question4::Pemb_Question4() : Pemb_PairQuestion(shadows()) {}

Pemb_Question4* Pemb_Question4::create() { return engine::makeAutoreleased<Pemb_Question4>(); }

// The flag picks the prefix: number 6 gives c6.png for the first slot and cs6.png for the second,
// so both frames must exist for each number dealt.
Pemb_Card* Pemb_Question4::makeCard(int number, bool firstOfPair) {
    return newCard(Pemb_Utilities::append(firstOfPair ? "c" : "cs", number, ".png"));
}
