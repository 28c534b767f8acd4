/*
 * Keeps running totals instead of a list of frames, so a long run costs no more memory than a
 * short one.
 */
#include "platform/FrameFigures.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

void FrameFigures::add(double seconds) {
    ++frames_;
    if (seconds > kFrameBudget) ++slow_;
    slowest_ = std::max(slowest_, seconds);
}

uint64_t FrameFigures::peakMemory() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss < 0) return 0;
    // The 64-bit cast comes before the multiplication, so the byte count is not limited by a
    // narrower long.
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;  // Linux counts kilobytes
}

std::string FrameFigures::summary() const {
    char text[160];
    // The budget of 1/60 s prints as 16.7; memory is cut to whole megabytes, and an unreadable
    // peak prints as 0.
    std::snprintf(text, sizeof text, "%llu over %.1f ms, slowest %.1f ms; peak memory %llu MB",
                  static_cast<unsigned long long>(slow_), kFrameBudget * 1000, slowest_ * 1000,
                  static_cast<unsigned long long>(peakMemory() / (1024 * 1024)));
    return text;
}
