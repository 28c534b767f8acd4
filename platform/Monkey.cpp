#include "platform/Monkey.h"

engine::Vec2 Monkey::anyPoint() {
    // Whole points, so the timeline reads the same on every machine.
    return {static_cast<float>(random_.between(0, static_cast<int64_t>(window_.width) - 1)),
            static_cast<float>(random_.between(0, static_cast<int64_t>(window_.height) - 1))};
}

Timeline Monkey::generate(int count) {
    Timeline t;
    uint64_t frame = Timeline::kFramesPerSecond;
    for (int i = 0; i < count; ++i) {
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
        frame += frames(1, 12);
    }
    t.add(frame + Timeline::kFramesPerSecond, HostEvent::Kind::Quit);
    return t;
}
