/*
 * Keeps events in a multimap keyed by frame and fills it from an optional source just before
 * events are needed. Taps and drags are broken into point events here, and takeDue first lets the
 * source catch up, then moves out what is due.
 */
#include "platform/Timeline.h"

#include <algorithm>
#include <cmath>

uint64_t Timeline::frameAt(double seconds) {
    // Rounds to the nearest frame: 0.99 s is 59.4 frames and gives 59.
    return seconds <= 0 ? 0 : static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
}

// A multimap places a new entry after those with an equal key, which keeps events of one frame in
// the order added.
void Timeline::add(uint64_t frame, HostEvent event) { events_.emplace(frame, std::move(event)); }

void Timeline::add(uint64_t frame, HostEvent::Kind kind) { add(frame, HostEvent{kind, {}, {}}); }

void Timeline::addPoint(uint64_t frame, HostEvent::Kind kind, const engine::Vec2& point) {
    add(frame, HostEvent{kind, point, {}});
}

uint64_t Timeline::addTap(uint64_t frame, const engine::Vec2& point) {
    addPoint(frame, HostEvent::Kind::Press, point);
    addPoint(frame + 1, HostEvent::Kind::Release, point);
    return frame + 1;
}

uint64_t Timeline::addDrag(uint64_t frame, const engine::Vec2& from, const engine::Vec2& to, uint64_t frames) {
    frames = std::max<uint64_t>(frames, 1);
    addPoint(frame, HostEvent::Kind::Press, from);
    for (uint64_t i = 1; i <= frames; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(frames);
        // The last move uses the end point itself, so float rounding cannot leave it slightly off.
        // Over 4 frames the moves lie at 0.25, 0.5, 0.75 and the end.
        addPoint(frame + i, HostEvent::Kind::Move, i == frames ? to : from + (to - from) * f);
    }
    // Shares its frame with the last move and must be added after it.
    addPoint(frame + frames, HostEvent::Kind::Release, to);
    return frame + frames;
}

void Timeline::make(uint64_t upTo) {
    // Dropping a finished source is what lets empty() become true.
    if (source_ && !source_(*this, upTo)) source_ = nullptr;
}

std::vector<HostEvent> Timeline::takeDue(uint64_t frame) {
    make(frame);
    std::vector<HostEvent> due;
    // upper_bound takes in this frame and any earlier ones not yet taken.
    auto end = events_.upper_bound(frame);
    for (auto it = events_.begin(); it != end; ++it) due.push_back(std::move(it->second));
    events_.erase(events_.begin(), end);
    return due;
}

std::string Timeline::dump() {
    // The largest frame makes every step due at once; the events stay waiting, as dump takes none
    // out.
    make(UINT64_MAX);
    std::string out;
    for (const auto& [frame, event] : events_) out += std::to_string(frame) + " " + event.describe() + "\n";
    return out;
}
