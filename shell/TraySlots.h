#pragma once
#include <vector>

#include "engine/Geometry.h"
#include "shell/FreeSlots.h"

// The places a game's pieces start on, handed out at random: each try draws
// arc4random() % range and is drawn again while it names a slot that is taken or not in the
// tray (a tray may use only some of the numbers its draw gives). The tries are FreeSlots', so
// they are bounded and a stuck stream still gets a free slot.
class TraySlots {
public:
    struct Slot {
        int number;
        engine::Vec2 at;
    };

    TraySlots(int range, std::vector<Slot> slots, const char* what);
    // Slots 0 to n − 1 at the points, drawn from all n.
    TraySlots(const std::vector<engine::Vec2>& points, const char* what);

    // Where a free slot stands, now taken.
    engine::Vec2 take();

private:
    // The index of the slot of that number; −1, drawn again, when the tray has none.
    int indexOf(int number) const;

    int range_;
    std::vector<Slot> slots_;
    FreeSlots free_;
    const char* what_;
};
