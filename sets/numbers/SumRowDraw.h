#pragma once
#include <vector>

// The two numbers of one row of a sum game and what they make, a + b or a − b.
struct SumRow {
    int a;
    int b;
    int result;
};

// The draws of the sum games' rows, each number (arc4random() & 7) + 1. A sum keeps its a while
// b is drawn again until the sum is at most 9; a difference is drawn again as a pair until it is
// at least 1. Either is drawn again whole while its result is one of the rows' above. Every loop
// is bounded: a stream that never fits takes the first fitting pair in counting order.
class SumRowDraw {
public:
    static constexpr int kLargestSum = 9;

    static SumRow addition(const std::vector<int>& taken);
    static SumRow subtraction(const std::vector<int>& taken);
};
