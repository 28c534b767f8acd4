#include "sets/letters/CardDeal.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "sets/letters/LetterCards.h"
#include "shell/DrawAgain.h"

namespace {

constexpr int kEmpty = 0;
// One time in three the memory deal starts with the surprise card.
constexpr unsigned kSurpriseOdds = 3;

int drawIn(int high) { return static_cast<int>(engine::Random::arc4random() % static_cast<unsigned>(high)) + 1; }

bool contains(const std::vector<int>& values, int v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

}  // namespace

std::vector<int> CardDeal::distinct(int count, int high, const std::function<int()>& firstDraw) {
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        const auto fresh = [&drawn](int v) { return !contains(drawn, v); };
        const int v = drawn.empty()
                          ? firstDraw()
                          : DrawAgain::until([high] { return drawIn(high); }, fresh, 1, high, "CardDeal number");
        if (v == LetterCards::kSurprise) engine::log("Zorpemb surprise card");
        drawn.push_back(v);
    }
    return drawn;
}

std::vector<int> CardDeal::memoryNumbers() {
    constexpr int kNumbers = LetterCards::kSurprise;
    return distinct(kMemoryPairs, kNumbers, [] {
        return engine::Random::arc4random() % kSurpriseOdds == 0 ? LetterCards::kSurprise : drawIn(kNumbers);
    });
}

std::vector<int> CardDeal::matchLetters() {
    return distinct(kMatchLetters, LetterCards::kLetters, [] { return drawIn(LetterCards::kLetters); });
}

std::vector<int> CardDeal::intoFreeSlots(const std::vector<int>& values, int slots,
                                         const std::function<int()>& drawSlot) {
    std::vector<int> row(slots, kEmpty);
    const auto empty = [&row](int slot) { return row[slot] == kEmpty; };
    for (int j = 0; j < slots; ++j)
        row[DrawAgain::until(drawSlot, empty, 0, slots - 1, "CardDeal slot")] = values[j % values.size()];
    return row;
}

std::vector<int> CardDeal::memorySlots(const std::vector<int>& numbers) {
    return intoFreeSlots(numbers, kMemorySlots,
                         [] { return static_cast<int>(engine::Random::arc4random() % kMemorySlots); });
}

std::vector<int> CardDeal::matchRow(const std::vector<int>& letters) {
    return intoFreeSlots(letters, kMatchLetters,
                         [] { return static_cast<int>((engine::Random::arc4random() >> 1) & 3u); });
}
