#pragma once
#include <cstdint>
#include <string>

// What a run's frames cost in wall time, and the process's peak memory, for the host's last line.
class FrameFigures {
public:
    static constexpr double kFrameBudget = 1.0 / 60;

    // One frame that took this many seconds.
    void add(double seconds);
    uint64_t frames() const { return frames_; }
    // Frames that took longer than a 60 Hz frame.
    uint64_t slowFrames() const { return slow_; }
    double slowest() const { return slowest_; }
    // The peak resident memory of this process so far, in bytes (0 when it cannot be read).
    static uint64_t peakMemory();
    // "N over 16.7 ms, slowest X ms; peak memory Y MB".
    std::string summary() const;

private:
    uint64_t frames_ = 0;
    uint64_t slow_ = 0;
    double slowest_ = 0;
};
