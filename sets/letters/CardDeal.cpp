/*
 * Deals the random numbers for the letters card games in two steps. First distinct draws the card
 * numbers, then intoFreeSlots spreads them over the slots in random order. The public methods
 * differ only in their counts, ranges and the way they draw. Nothing is kept between calls.
 */
#include "sets/letters/CardDeal.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "sets/letters/LetterCards.h"
#include "shell/DrawAgain.h"
#include "shell/FreeSlots.h"

namespace {

// One time in three the memory deal starts with the surprise card.
constexpr unsigned kSurpriseOdds = 3;

// The remainder runs from 0 to high - 1, and adding 1 makes it 1 to high. high must be above 0.
int drawIn(int high) { return static_cast<int>(engine::Random::arc4random() % static_cast<unsigned>(high)) + 1; }

}  // namespace

// firstDraw is used for the very first draw alone; later draws, repeated ones included, come from
// drawIn. The first number has nothing to collide with, so the special odds of firstDraw hold for
// it.
std::vector<int> CardDeal::distinct(int count, int high, const std::function<int()>& firstDraw) {
    bool first = true;
    const std::vector<int> drawn = DrawAgain::distinct(
        count,
        [&] {
            if (!first) return drawIn(high);
            first = false;
            return firstDraw();
        },
        1, high, "CardDeal number");
    for (int v : drawn)
        if (v == LetterCards::kSurprise) engine::log("Zorpemb surprise card");
    return drawn;
}

std::vector<int> CardDeal::memoryNumbers() {
    constexpr int kNumbers = LetterCards::kSurprise;
    return distinct(kMemoryPairs, kNumbers, [] {
        // The plain draw also reaches the surprise number, so with 27 numbers the first card is
        // the surprise with chance 1/3 + 2/3 * 1/27 = 29/81, about 36 %. If it is not, a later
        // draw may still bring it.
        return engine::Random::arc4random() % kSurpriseOdds == 0 ? LetterCards::kSurprise : drawIn(kNumbers);
    });
}

std::vector<int> CardDeal::matchLetters() {
    return distinct(kMatchLetters, LetterCards::kLetters, [] { return drawIn(LetterCards::kLetters); });
}

// Each round takes one free slot, so after as many rounds as slots the row is full and no 0 is
// left. With 6 values and 12 slots, rounds 0 and 6 both place values[0], which makes the pairs.
// values must not be empty, because its size is the divisor.
std::vector<int> CardDeal::intoFreeSlots(const std::vector<int>& values, int slots,
                                         const std::function<int()>& drawSlot) {
    std::vector<int> row(static_cast<size_t>(slots), 0);
    FreeSlots free(slots);
    for (int j = 0; j < slots; ++j)
        row[static_cast<size_t>(free.take(drawSlot, "CardDeal slot"))] = values[static_cast<size_t>(j) % values.size()];
    return row;
}

std::vector<int> CardDeal::memorySlots(const std::vector<int>& numbers) {
    return intoFreeSlots(numbers, kMemorySlots,
                         [] { return static_cast<int>(engine::Random::arc4random() % kMemorySlots); });
}

std::vector<int> CardDeal::matchRow(const std::vector<int>& letters) {
    // Drops the lowest bit and keeps the next two, so 13 gives 6 and then slot 2. The mask 3
    // yields slots 0 to 3 and fits only while kMatchLetters is 4.
    return intoFreeSlots(letters, kMatchLetters,
                         [] { return static_cast<int>((engine::Random::arc4random() >> 1) & 3u); });
}
