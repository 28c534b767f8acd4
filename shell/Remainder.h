#pragma once
#include <cstdint>

// A drawn number reduced to a range whose size comes from a draw or a size: an empty or
// negative range gives 0 instead of a division by zero.
class Remainder {
public:
    static int of(uint32_t value, int range);
};
