/*
 * Deals a pair game in two steps: pictures draws the numbers, and slots puts each number on two
 * random places. Both redraw until a value passes a test, and both log a request that does not fit
 * and still return a result.
 */
#include "sets/catquiz/Pemb_PairDeal.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "shell/DrawAgain.h"
#include "shell/Remainder.h"

std::vector<int> Pemb_PairDeal::pictures(int count, int lowest, int range) {
    std::vector<int> drawn;
    const int pool = std::max(range, 0);
    if (count > pool) engine::log("Pemb_PairDeal: %i pairs from a pool of %i; pictures repeat", count, pool);
    for (int i = 0; i < count; ++i) {
        // A draw must be new while the pool lasts; after that any passes. With count 4 and range
        // 3, three draws must differ and the fourth may repeat.
        const bool exclusive = static_cast<int>(drawn.size()) < pool;
        drawn.push_back(DrawAgain::until(
            [&] { return Remainder::of(engine::Random::arc4random(), range) + lowest; },
            [&](int n) { return !exclusive || std::find(drawn.begin(), drawn.end(), n) == drawn.end(); }, lowest,
            lowest + std::max(pool - 1, 0), "Pemb_PairDeal pictures"));
    }
    return drawn;
}

std::vector<Pemb_PairDeal::Slot> Pemb_PairDeal::slots(const std::vector<int>& pictures, int cardCount) {
    std::vector<Slot> dealt(static_cast<size_t>(std::max(cardCount, 0)));
    std::vector<bool> taken(dealt.size(), false);
    size_t free = dealt.size();
    for (int number : pictures) {
        for (bool first : {true, false}) {
            // Without a free slot no draw could pass the test, so the deal ends here with the
            // slots filled so far.
            if (free == 0) {
                engine::log("Pemb_PairDeal: no free slot left for picture %i", number);
                return dealt;
            }
            const int slot = DrawAgain::until(
                [&] { return Remainder::of(engine::Random::arc4random(), cardCount); },
                [&](int s) { return !taken[static_cast<size_t>(s)]; }, 0, cardCount - 1, "Pemb_PairDeal slots");
            taken[static_cast<size_t>(slot)] = true;
            dealt[static_cast<size_t>(slot)] = Slot{number, first};
            --free;
        }
    }
    return dealt;
}
