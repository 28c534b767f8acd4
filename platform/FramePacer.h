#pragma once
#include <cstdint>

// Holds a windowed run to 60 frames a second of wall time. A run that falls behind starts
// counting afresh instead of rushing to catch up.
class FramePacer {
public:
    FramePacer();
    // Waits until the next frame is due.
    void wait();

private:
    uint64_t frequency_;
    uint64_t next_;
};
