/*
 * Feeds the shared egg question with a horizontal row: positions at one height, and targets named
 * left, middle and right.
 */
#include "sets/catquiz/Pemb_Question2.h"

namespace {

const EggQuestionProfile& row() {
    // Spacing and scale shrink together as eggs are added: 240 apart at 1.0, 160 at 0.85, 130 at
    // 0.6.
    static const EggQuestionProfile profile = {
        {{{1.0f, {{572, 320}, {812, 320}}},
          {0.85f, {{532, 320}, {692, 320}, {852, 320}}},
          {0.6f, {{362, 320}, {492, 320}, {622, 320}, {752, 320}, {882, 320}}}}},
        {{{"the left egg.", "touch_left_egg", "left_Egg.mp3", "left_egg.mp3"},
          {"the middle egg.", "touch_middle_egg", "middle_Egg.mp3", "middle_egg.mp3"},
          {"the right egg.", "touch_right_egg", "right_Egg.mp3", "right_egg.mp3"}}},
        5,
        // The row's position comes from the C library's stream, which nothing seeds.
        EggQuestionProfile::Stream::Rand,
    };
    return profile;
}

}  // namespace

Pemb_Question2::Pemb_Question2() : Pemb_EggQuestion(row()) {}

Pemb_Question2* Pemb_Question2::create() { return engine::makeAutoreleased<Pemb_Question2>(); }
