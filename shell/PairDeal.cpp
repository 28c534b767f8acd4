/*
 * Draws random picture numbers and lays each of them on two random places. The functions keep
 * nothing between calls: the taken places live in a FreeSlots made for one board in slots() and
 * for one row in inRows().
 */
#include "shell/PairDeal.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"
#include "shell/Remainder.h"

std::vector<int> PairDeal::pictures(int count, int lowest, int range) {
    return DrawAgain::distinct(
        count, [&] { return Remainder::of(engine::Random::arc4random(), range) + lowest; }, lowest,
        lowest + std::max(range, 0) - 1, "PairDeal pictures");
}

std::vector<PairDeal::Slot> PairDeal::slots(const std::vector<int>& pictures, int cardCount) {
    FreeSlots free(cardCount);
    std::vector<Slot> dealt(static_cast<size_t>(free.count()));
    for (int number : pictures) {
        for (bool first : {true, false}) {
            // A board with too few places ends the deal early, so the last picture dealt may hold
            // one slot instead of two.
            if (free.freeCount() == 0) {
                engine::log("PairDeal: no free slot left for picture %i", number);
                return dealt;
            }
            const int slot = free.take([&] { return Remainder::of(engine::Random::arc4random(), cardCount); },
                                       "PairDeal slots");
            dealt[static_cast<size_t>(slot)] = Slot{number, first};
        }
    }
    return dealt;
}

std::vector<int> PairDeal::inRows(const std::vector<int>& pictures, int perRow, const std::function<int()>& place) {
    if (perRow <= 0) return {};
    const int cards = 2 * static_cast<int>(pictures.size());
    // Rounds up so a short last row still gets its places: 5 pictures in rows of 4 make 10 cards,
    // (10 + 3) / 4 = 3 rows and 12 places.
    const int rows = (cards + perRow - 1) / perRow;
    std::vector<int> dealt(static_cast<size_t>(rows * perRow), 0);
    for (int row = 0; row < rows; ++row) {
        FreeSlots free(perRow);
        for (int k = row * perRow; k < std::min(cards, (row + 1) * perRow); ++k) {
            const int slot = row * perRow + free.take(place, "PairDeal rows");
            // The modulo runs through the pictures a second time: with 6 of them, k = 7 deals
            // pictures[1] again. An empty list gives no rows, so it never divides by zero here.
            dealt[static_cast<size_t>(slot)] = pictures[static_cast<size_t>(k) % pictures.size()];
        }
    }
    return dealt;
}
