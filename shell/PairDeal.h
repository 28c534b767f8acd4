#pragma once
#include <functional>
#include <vector>

// The deal of the pair games (the cat quiz's pair questions, the card games of the home and
// cooking sets): distinct picture numbers, then each picture on two random free slots, one
// random number per draw. Both draws are bounded, so a pool too small for the pairs or a
// scripted stream that keeps hitting taken slots cannot hang a game.
class PairDeal {
public:
    struct Slot {
        int number = 0;
        // The first slot a picture was dealt to (the cat quiz's type 4 shows the picture there,
        // the shadow on the other).
        bool firstOfPair = false;
    };

    // count picture numbers, each arc4random() mod range + lowest, none drawn twice while the
    // pool lasts; past the pool the numbers may repeat (logged once).
    static std::vector<int> pictures(int count, int lowest, int range);
    // The pictures on cardCount slots, two each, in the order drawn, each slot arc4random() mod
    // cardCount drawn again while taken; a slot left over keeps number 0.
    static std::vector<Slot> slots(const std::vector<int>& pictures, int cardCount);
    // The pictures twice over, in the order drawn, laid row by row: each row of perRow places
    // takes the next perRow of them, each on a free place of its row, place() drawn again while
    // it gives a taken one (or one outside the row). The values by slot, row after row; a place
    // left over keeps 0. Six pictures in rows of four never put a pair in one row.
    static std::vector<int> inRows(const std::vector<int>& pictures, int perRow, const std::function<int()>& place);
};
