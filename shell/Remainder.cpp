/*
 * For a positive range, an unsigned modulo gives 0 to range - 1.
 */
#include "shell/Remainder.h"

int Remainder::of(uint32_t value, int range) {
    if (range <= 0) return 0;
    return static_cast<int>(value % static_cast<uint32_t>(range));
}
