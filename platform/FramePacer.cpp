/*
 * Sleeps towards a running deadline that moves on by one frame per call.
 */
#include "platform/FramePacer.h"

#include <SDL.h>

#include "platform/Timeline.h"

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()), next_(SDL_GetPerformanceCounter()) {}

void FramePacer::wait() {
    const uint64_t step = frequency_ / Timeline::kFramesPerSecond;
    next_ += step;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= next_) {
        // Up to four steps late, about 67 ms, the old schedule stands and the next waits shorten.
        if (now - next_ > 4 * step) next_ = now;  // far behind: no burst of frames to catch up
        return;
    }
    // Rounded down to whole milliseconds; the deadline itself stays in ticks, so the rounding does
    // not add up.
    SDL_Delay(static_cast<uint32_t>((next_ - now) * 1000 / frequency_));
}
