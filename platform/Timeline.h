#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/HostEvent.h"

// Host events by frame of the virtual clock (60 a second from launch), handed out in frame
// order and, within a frame, in the order they were added. A source makes them as the clock
// reaches them, so a long run never holds more than the events of the steps under way.
class Timeline {
public:
    static constexpr int kFramesPerSecond = 60;
    // Called with the frame about to run: adds every event due by then (it may add later ones
    // too); false once it has nothing more to make.
    using Source = std::function<bool(Timeline& into, uint64_t upTo)>;
    // The frame at which something timed in seconds of app time happens.
    static uint64_t frameAt(double seconds);

    void setSource(Source source) { source_ = std::move(source); }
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
    // Nothing waiting and nothing more to be made.
    bool empty() const { return events_.empty() && !source_; }
    // The events made and not yet taken.
    size_t size() const { return events_.size(); }

    // Makes every event still to come (tests, comparing runs), then one line per event,
    // "FRAME description".
    std::string dump();

private:
    void addPoint(uint64_t frame, HostEvent::Kind kind, const engine::Vec2& point);
    void make(uint64_t upTo);

    std::multimap<uint64_t, HostEvent> events_;
    Source source_;
};
