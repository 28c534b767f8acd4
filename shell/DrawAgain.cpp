/*
 * Repeats random draws a limited number of times and then falls back on a search. tries does the
 * counting, until adds a scan from low to high for when the tries run out, and distinct calls
 * until once per value with a test that rules out earlier ones.
 */
#include "shell/DrawAgain.h"

#include <algorithm>

#include "engine/Log.h"

bool DrawAgain::tries(const std::function<bool()>& draw, const char* what) {
    for (int i = 0; i < kMostDraws; ++i)
        if (draw()) return true;
    engine::log("%s: no fitting draw in %d tries", what, kMostDraws);
    return false;
}

int DrawAgain::until(const std::function<int()>& draw, const std::function<bool(int)>& fits, int low, int high,
                     const char* what) {
    int drawn = low;
    // The test stores the value it judges, so after a success drawn holds the one that fitted.
    if (tries([&] { return fits(drawn = draw()); }, what)) return drawn;
    for (int v = low; v <= high; ++v)
        if (fits(v)) return v;
    engine::log("%s: nothing fits; taking %d", what, low);
    // fits has refused this value too, so a caller cannot take the result as fitting.
    return low;
}

std::vector<int> DrawAgain::distinct(int count, const std::function<int()>& draw, int low, int high,
                                     const char* what) {
    // The pool test accepts any value, even one outside [low, high], so draw itself has to keep to
    // the range.
    return distinct(count, draw, [](int) { return true; }, low, high, what);
}

std::vector<int> DrawAgain::distinct(int count, const std::function<int()>& draw,
                                     const std::function<bool(int)>& inPool, int low, int high, const char* what) {
    long pool = 0;
    for (int v = low; v <= high; ++v) pool += inPool(v) ? 1 : 0;
    if (count > pool) engine::log("%s repeat: %d wanted from a pool of %ld", what, count, pool);
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        // With 5 wanted from the pool 1 to 3, the first three values differ; then 3 drawn is no
        // longer below 3 and the last two may repeat.
        const bool exclusive = static_cast<long>(drawn.size()) < pool;
        drawn.push_back(until(
            draw,
            [&](int v) {
                return inPool(v) && (!exclusive || std::find(drawn.begin(), drawn.end(), v) == drawn.end());
            },
            low, high, what));
    }
    return drawn;
}
