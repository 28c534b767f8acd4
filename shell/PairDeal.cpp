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
