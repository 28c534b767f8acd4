/*
 * Gives out a tray's positions in random order. take hands FreeSlots a draw that yields an index
 * into slots_, and the index that comes back picks the position.
 */
#include "shell/TraySlots.h"

#include "engine/Random.h"
#include "shell/Remainder.h"

namespace {

std::vector<TraySlots::Slot> numbered(const std::vector<engine::Vec2>& points) {
    std::vector<TraySlots::Slot> slots;
    for (const engine::Vec2& at : points) slots.push_back({static_cast<int>(slots.size()), at});
    return slots;
}

}  // namespace

// free_ is sized from slots_, so slots_ must stay declared before it.
TraySlots::TraySlots(int range, std::vector<Slot> slots, const char* what)
    : range_(range), slots_(std::move(slots)), free_(static_cast<int>(slots_.size())), what_(what) {}

TraySlots::TraySlots(const std::vector<engine::Vec2>& points, const char* what)
    : TraySlots(static_cast<int>(points.size()), numbered(points), what) {}

int TraySlots::indexOf(int number) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].number == number) return static_cast<int>(i);
    return -1;
}

engine::Vec2 TraySlots::take() {
    const int i = free_.take(
        [this] {
            // With range 3 and slots numbered 0 and 2, a remainder of 1 gives −1.
            return indexOf(Remainder::of(engine::Random::arc4random(), range_));
        },
        what_);
    return i < 0 ? engine::Vec2() : slots_[static_cast<size_t>(i)].at;
}
