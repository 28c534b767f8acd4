#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/HostEvent.h"

// Host events by frame of the virtual clock (60 a second from launch), handed out in frame
// order and, within a frame, in the order they were added.
class Timeline {
public:
    static constexpr int kFramesPerSecond = 60;
    // The frame at which something timed in seconds of app time happens.
    static uint64_t frameAt(double seconds);

    void add(uint64_t frame, HostEvent event);
    // An event that carries nothing but its kind.
    void add(uint64_t frame, HostEvent::Kind kind);
    // Press, then release one frame later; returns the release frame.
    uint64_t addTap(uint64_t frame, const engine::Vec2& point);
    // Press, a move every frame for the given number of frames (at least one), release at the
    // end point; returns the release frame.
    uint64_t addDrag(uint64_t frame, const engine::Vec2& from, const engine::Vec2& to, uint64_t frames);

    // Removes and returns every event due up to and including this frame.
    std::vector<HostEvent> takeDue(uint64_t frame);
    bool empty() const { return events_.empty(); }
    size_t size() const { return events_.size(); }

    // One line per event, "FRAME description".
    std::string dump() const;

private:
    void addPoint(uint64_t frame, HostEvent::Kind kind, const engine::Vec2& point);

    std::multimap<uint64_t, HostEvent> events_;
};
