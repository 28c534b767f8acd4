/*
 * Draws the number pairs for sum rows so that each result is in range and not yet taken. Both
 * kinds of sum supply their own draw and test to one shared routine, which tries random pairs
 * first and then searches in order. That search makes a row come out even when the random tries
 * run out.
 */
#include "sets/numbers/SumRowDraw.h"

#include <algorithm>
#include <functional>

#include "engine/Random.h"
#include "shell/DrawAgain.h"

namespace {

constexpr int kLargestNumber = 8;

// The mask leaves 0 to 7, so the number is 1 to 8.
int drawNumber() { return static_cast<int>(engine::Random::arc4random() & 7) + 1; }

bool isFree(const std::vector<int>& taken, int result) {
    return std::find(taken.begin(), taken.end(), result) == taken.end();
}

// The pair drawn again whole until it fits; the way out is the first fitting pair by a, then b.
SumRow drawFitting(const std::function<SumRow()>& draw, const std::function<bool(const SumRow&)>& fits,
                   int (*make)(int, int), const char* what) {
    SumRow row{1, 1, make(1, 1)};
    // The test also stores each pair in row, so on success row holds the pair that fitted.
    if (DrawAgain::tries([&] { return fits(row = draw()); }, what)) return row;
    // For a sum with 2 and 3 taken, 1 + 1 and 1 + 2 are passed over and 1 + 3 is returned.
    for (int a = 1; a <= kLargestNumber; ++a)
        for (int b = 1; b <= kLargestNumber; ++b)
            if (fits(row = SumRow{a, b, make(a, b)})) return row;
    // Reached only if no pair fits. Sums run from 2 to 9 and differences from 1 to 7, so two taken
    // results cannot lead here.
    return SumRow{1, 1, make(1, 1)};
}

int plus(int a, int b) { return a + b; }
int minus(int a, int b) { return a - b; }

}  // namespace

SumRow SumRowDraw::addition(const std::vector<int>& taken) {
    const auto draw = [] {
        const int a = drawNumber();
        // With a at 8 only b = 1 keeps the sum within 9.
        const int b = DrawAgain::until(
            drawNumber, [a](int v) { return a + v <= kLargestSum; }, 1, kLargestNumber, "addition's second number");
        return SumRow{a, b, a + b};
    };
    return drawFitting(
        draw, [&](const SumRow& r) { return r.result <= kLargestSum && isFree(taken, r.result); }, &plus,
        "addition's row");
}

SumRow SumRowDraw::subtraction(const std::vector<int>& taken) {
    const auto draw = [] {
        const int a = drawNumber();
        const int b = drawNumber();
        return SumRow{a, b, a - b};
    };
    return drawFitting(
        draw, [&](const SumRow& r) { return r.result >= 1 && isFree(taken, r.result); }, &minus, "subtraction's row");
}
