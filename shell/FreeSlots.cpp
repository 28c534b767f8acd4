/*
 * Keeps a taken flag per slot and a count of the free ones, which take() updates together.
 */
#include "shell/FreeSlots.h"

#include <algorithm>

#include "engine/Log.h"
#include "shell/DrawAgain.h"

// A negative count becomes 0. free_ reads the size of taken_, so taken_ must stay declared before
// it.
FreeSlots::FreeSlots(int count) : taken_(static_cast<size_t>(std::max(count, 0)), false), free_(this->count()) {}

bool FreeSlots::isFree(int slot) const { return inRange(slot) && !taken_[static_cast<size_t>(slot)]; }

int FreeSlots::take(const std::function<int()>& draw, const char* what) {
    if (free_ == 0) {
        const bool none = count() == 0;
        if (!wayOutLogged_ && none) engine::log("%s: no slots to draw from", what);
        if (!wayOutLogged_ && !none) engine::log("%s: every slot is taken; slots repeat", what);
        wayOutLogged_ = true;
        if (none) return -1;
        const int drawn = draw();
        // With every slot taken, a draw outside the range becomes slot 0.
        return inRange(drawn) ? drawn : 0;
    }
    const int slot = DrawAgain::until(draw, [this](int s) { return isFree(s); }, 0, count() - 1, what);
    taken_[static_cast<size_t>(slot)] = true;
    --free_;
    return slot;
}
