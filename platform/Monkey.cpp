/*
 * Makes random input events on demand. generate() gives the timeline a source that calls
 * addAction() until the next start frame lies beyond the frame asked for, and adds the quit once
 * the count is used up.
 */
#include "platform/Monkey.h"

#include <memory>

// Braces evaluate left to right, so x is drawn before y whatever the compiler.
engine::Vec2 Monkey::anyPoint() {
    // Whole points, so the timeline reads the same on every machine.
    return {static_cast<float>(random_.between(0, static_cast<int64_t>(window_.width) - 1)),
            static_cast<float>(random_.between(0, static_cast<int64_t>(window_.height) - 1))};
}

uint64_t Monkey::addAction(Timeline& t, uint64_t frame) {
    // The limits below add up: 40 parts taps, 25 drags, 15 back keys, 10 background trips and the
    // rest gate attempts.
    const int64_t pick = random_.between(0, 99);
    if (pick < 40) {
        frame = t.addTap(frame, anyPoint());
    } else if (pick < 65) {
        const engine::Vec2 from = anyPoint();
        frame = t.addDrag(frame, from, anyPoint(), frames(2, 40));
    } else if (pick < 80) {
        t.add(frame, HostEvent::Kind::Back);
    } else if (pick < 90) {
        t.add(frame, HostEvent::Kind::Background);
        frame += frames(1, 20);
        t.add(frame, HostEvent::Kind::Foreground);
    } else {
        t.add(frame, HostEvent::Kind::GateFail);
    }
    return frame + frames(1, 12);
}

Timeline Monkey::generate(int count) {
    struct Run {
        Monkey monkey;
        uint64_t frame;
        int left;
    };
    // Run holds a copy of this Monkey, so the timeline stays usable after a temporary Monkey is
    // gone.
    auto run = std::make_shared<Run>(Run{*this, Timeline::kFramesPerSecond, count});
    Timeline t;
    t.setSource([run](Timeline& into, uint64_t upTo) {
        for (; run->left > 0 && run->frame <= upTo; --run->left) run->frame = run->monkey.addAction(into, run->frame);
        if (run->left > 0) return true;
        into.add(run->frame + Timeline::kFramesPerSecond, HostEvent::Kind::Quit);
        return false;
    });
    return t;
}
