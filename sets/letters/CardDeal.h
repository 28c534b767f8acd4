#pragma once
#include <functional>
#include <vector>

// The random deals of the letters card games. Every draw-again loop is bounded (DrawAgain,
// FreeSlots): when no draw fits it takes the first value that does.
class CardDeal {
public:
    static constexpr int kMemoryPairs = 6;
    static constexpr int kMemorySlots = 2 * kMemoryPairs;
    static constexpr int kMatchLetters = 4;

    // Six distinct card numbers from 1 to 27; the first is the surprise card one time in three.
    static std::vector<int> memoryNumbers();
    // Twelve slots holding each number twice: number j mod 6 goes to the j-th free slot drawn.
    static std::vector<int> memorySlots(const std::vector<int>& numbers);
    // Four distinct letters from 1 to 26.
    static std::vector<int> matchLetters();
    // The letters on the four slots of a row, each in the next free slot drawn.
    static std::vector<int> matchRow(const std::vector<int>& letters);

private:
    // count distinct numbers from 1 to high, the first one drawn by firstDraw.
    static std::vector<int> distinct(int count, int high, const std::function<int()>& firstDraw);
    // Value j mod the count of values into the j-th free slot drawn, for every slot.
    static std::vector<int> intoFreeSlots(const std::vector<int>& values, int slots,
                                          const std::function<int()>& drawSlot);
};
