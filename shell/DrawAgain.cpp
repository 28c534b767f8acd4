#include "shell/DrawAgain.h"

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
    if (tries([&] { return fits(drawn = draw()); }, what)) return drawn;
    for (int v = low; v <= high; ++v)
        if (fits(v)) return v;
    engine::log("%s: nothing fits; taking %d", what, low);
    return low;
}
