#pragma once
#include <functional>
#include <vector>

// The slots of a deal, 0 to count − 1, handed out one at a time at random: the caller's draw is
// called once per try and drawn again while it gives a taken slot (or one outside the range).
// Every loop is bounded (DrawAgain): a stream that never gives a free slot takes the lowest free
// one, and once every slot is taken the exclusion is dropped and the slot drawn is given again;
// that way out is logged once.
class FreeSlots {
public:
    explicit FreeSlots(int count);

    // A free slot, now taken; a taken one when every slot is; −1 when there are no slots at all.
    int take(const std::function<int()>& draw, const char* what);

    int count() const { return static_cast<int>(taken_.size()); }
    int freeCount() const { return free_; }
    bool isFree(int slot) const;

private:
    bool inRange(int slot) const { return slot >= 0 && slot < count(); }

    std::vector<bool> taken_;
    int free_;
    bool wayOutLogged_ = false;
};
