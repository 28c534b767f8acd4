#include "platform/SeededRandom.h"

#include <limits>

int64_t SeededRandom::between(int64_t low, int64_t high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    if (span == 0) return static_cast<int64_t>(engine_());  // the whole 64-bit range
    // Rejecting the top partial block keeps every value equally likely.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(low) + draw % span);
}
